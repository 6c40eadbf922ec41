/*
 * Turns a detector's spotted and lost notifications into line objects and updates them once a
 * frame. awake subscribes, a spotting creates a record with its own instantiated object, and
 * lateUpdate moves, times and hides the lines after dropping broken ones. A record reads its
 * settings and view point through its parent component, so it must not outlive that component.
 * Records become invalid when a handle goes empty, and the component then erases them; a line does
 * not remove itself from the list.
 */
#include "game/fov/DetectionLine.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Loop.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vectors.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/fov/DetectableObject.h"
#include "game/fov/MainFOVGenerator2D.h"
#include "game/fov/MainFOVGeneratorBase.h"
#include "game/fov/ObjectDetectorBase.h"

namespace game {

namespace {
// Where points 1 to 5 lie between the view point and the end; point 0 stays as the template has it.
constexpr float kLineFractions[] = {0.4f, 0.65f, 0.8f, 0.93f, 1.0f};

// The renderer is looked up on the template's first child, not on its root. A template without
// children gives null, and such a line still keeps its object and timer but draws nothing.
eng::LineRenderer* LineRendererOf(eng::Object& lineObject) {
    if (lineObject.childCount() == 0) return nullptr;
    return lineObject.child(0).getComponent<eng::LineRenderer>();
}
} // namespace

// ---- one line ----

DetectionLine::DetectorLine::DetectorLine(eng::Object& lineObject_, DetectionLine& parent_, DetectableObject& target)
    : detectableObject(target),
      lineObject(&lineObject_, lineObject_.lifeToken()),
      lineObjectTransform(lineObject_.transform()),
      parent(parent_),
      lineRenderer(LineRendererOf(lineObject_)) {
    // The target's own end point and duration win unless the component forbids it. With Duration
    // 3, a target asking for 5 gets 5, while one left at 0 gets 3.
    eng::Transform* end = &target.transform();
    if (parent.ForbidRedefineByObjects) {
        timer = parent.Duration;
    } else {
        timer = target.RedefineLineDuration() > 0.0f ? target.RedefineLineDuration() : parent.Duration;
        if (eng::Transform* redefined = target.RedefineLineViewPoint()) end = redefined;
    }
    targetTransform = eng::Handle<eng::Transform>(*end);
    // UpdatePosition writes points 1 to 5, so the renderer needs at least six; a template with
    // more keeps its extra points.
    if (eng::LineRenderer* r = lineRenderer.get())
        if (r->positionCount() < 6) r->setPositionCount(6);
}

// An empty handle here is the sign by which the parent drops the record. The renderer is left out,
// since a line may exist without one.
bool DetectionLine::DetectorLine::IsIntact() const { return detectableObject && targetTransform && lineObject; }

// Clearing the handle makes a second call harmless and makes IsIntact false. The record itself
// stays in the parent's list.
void DetectionLine::DetectorLine::DestroyLine() {
    if (eng::Object* o = lineObject.get()) eng::destroy(*o);
    lineObject = {};
}

// The timer runs before hiding because it may destroy the object, after which there is nothing
// left to hide.
void DetectionLine::DetectorLine::LineUpdate() {
    UpdatePosition();
    if (!UpdateTimer()) return;
    UpdateHiding();
}

void DetectionLine::DetectorLine::UpdatePosition() {
    const eng::Transform* vp = parent.ViewPoint();
    eng::Transform* line = lineObjectTransform.get();
    const eng::Transform* end = targetTransform.get();
    if (!vp || !line || !end) return;
    const glm::vec3 start = vp->position();
    // The object moves to the view point first, because the conversion to local points below
    // depends on where it stands.
    line->setPosition(start);
    glm::vec3 e = end->position();
    // Taking the view point's height keeps the line level, whatever the height of the target.
    if (parent.ConstantCoordinateY) e.y = start.y;
    eng::LineRenderer* r = lineRenderer.get();
    if (!r) return;
    for (int i = 0; i < 5; ++i) {
        // With the end 10 units away the points lie at 4, 6.5, 8, 9.3 and 10. A renderer in local
        // space needs them converted through its own transform.
        const glm::vec3 world = eng::lerpUnclamped(start, e, kLineFractions[i]);
        r->setPosition(i + 1, r->useWorldSpace ? world : r->transform().inverseTransformPoint(world));
    }
}

// AlwaysWhenVisible ignores the timer. In the other two modes a Duration of 0 ends the line at its
// first update.
bool DetectionLine::DetectorLine::UpdateTimer() {
    if (parent.showType == ShowType::AlwaysWhenVisible) return true;
    timer -= parent.UnscaledTime ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
    if (timer > 0.0f) return true;
    detectableObject = {};
    DestroyLine();
    return false;  // the parent drops the record before its next line
}

bool DetectionLine::DetectorLine::AngleTestIsOn() const { return parent.AngleLimitForHide && parent.Generator(); }

// Distance is judged before angle, and both use a gap between the hiding and showing limits so
// that a target at the border does not make the line flicker. The distance is measured to the real
// end point, even when ConstantCoordinateY flattens the drawn line.
void DetectionLine::DetectorLine::UpdateHiding() {
    const eng::Transform* vp = parent.ViewPoint();
    const eng::Transform* end = targetTransform.get();
    if (!vp || !end) return;
    const glm::vec3 toTarget = end->position() - vp->position();
    const float limit = parent.MinDistanceLimitForHide;
    if (limit > 0.0f) {
        const float d = glm::length(toTarget);
        // With a limit of 0.5 and hysteresis of 0.2 the line hides below 0.5 and shows again above
        // 0.7; between them it keeps its state. When the angle test is on, being far enough is not
        // sufficient to show it, so control goes on to the angle.
        if (d < limit) {
            SetHide(true);
            return;
        }
        if (d > limit + parent.DistanceHideHysteresis && !AngleTestIsOn()) {
            SetHide(false);
            return;
        }
    }
    if (!AngleTestIsOn()) return;

    MainFOVGeneratorBase& gen = *parent.Generator();
    const eng::Transform& genView = gen.ViewPoint();
    float a = 0.0f;
    // The 2D cone looks along its right axis, or the opposite way when flipped, and turns about
    // its forward axis. Otherwise both directions are flattened, so a height difference does not
    // count as angle.
    if (dynamic_cast<MainFOVGenerator2D*>(&gen)) {
        const glm::vec3 reference = gen.Flip() ? -genView.right() : genView.right();
        a = std::fabs(eng::signedAngle(reference, toTarget, genView.forward()));
    } else {
        glm::vec3 reference = genView.forward();
        reference.y = 0.0f;
        glm::vec3 direction = toTarget;
        direction.y = 0.0f;
        a = std::fabs(eng::signedAngle(reference, direction, eng::kUp));
    }
    // FieldAngle is the full opening, so half of it lies on either side. For 90 degrees, no
    // correction and hysteresis 0.5, the line hides above 45 and returns below 44.5.
    const float angleLimit = gen.FieldAngle() / 2.0f + parent.AngleLimitForHideCorrection;
    if (a > angleLimit)
        SetHide(true);
    else if (a < angleLimit - parent.AngleHideHysteresis)
        SetHide(false);
}

void DetectionLine::DetectorLine::SetHide(bool hide) {
    if (hide == isHide) return;
    isHide = hide;
    if (eng::LineRenderer* r = lineRenderer.get()) r->setEnabled(!hide);
}

// ---- component ----

void DetectionLine::awake() {
    fovGenerator = getComponent<MainFOVGeneratorBase>();
    parentDetector = getComponent<ObjectDetectorBase>();
    if (ObjectDetectorBase* d = parentDetector.get()) {
        d->ObjectSpottedEvent.add(this, &DetectionLine::NewObjectIsSpotted);
        d->ObjectIsNoLongerSpottedEvent.add(this, &DetectionLine::ObjectIsNoLongerSpotted);
    }
}

// The view point is chosen at the first enabling and kept on later ones. It relies on awake having
// looked up the generator, and falls back to this object's own transform.
void DetectionLine::onEnable() {
    if (viewPointChosen) return;
    viewPointChosen = true;
    if (redefineViewPoint)
        viewPoint = redefineViewPoint;
    else if (MainFOVGeneratorBase* gen = fovGenerator.get())
        viewPoint = eng::Handle<eng::Transform>(gen->ViewPoint());
    else
        viewPoint = eng::Handle<eng::Transform>(transform());
}

void DetectionLine::onDestroy() {
    if (ObjectDetectorBase* d = parentDetector.get()) {
        d->ObjectSpottedEvent.remove(this, &DetectionLine::NewObjectIsSpotted);
        d->ObjectIsNoLongerSpottedEvent.remove(this, &DetectionLine::ObjectIsNoLongerSpotted);
    }
    // The line objects are not ours in the hierarchy; without this they would stay on screen.
    for (const auto& line : detectorLines) line->DestroyLine();
    detectorLines.clear();
}

// The filter's values are offset from the target's own enum, which has no All, so the two are
// matched by name and not by number.
bool DetectionLine::Accepts(const DetectableObject& target) const {
    switch (detectableType) {
        case DetectableType::All: return true;
        case DetectableType::OnlyHumanLike: return target.ThisDetectableType() == DetectableObject::DetectableType::HumanLike;
        case DetectableType::OnlyItemLike: return target.ThisDetectableType() == DetectableObject::DetectableType::ItemLike;
    }
    return false;
}

void DetectionLine::NewObjectIsSpotted(ObjectDetectorBase&, DetectableObject& target) {
    const eng::Object* prefab = LinePrefab.get();
    if (!prefab || !Accepts(target)) return;
    // A target that already has a line keeps it, with its timer running on; a repeated spotting
    // does not restart it.
    for (const auto& line : detectorLines)
        if (line->Target() == &target) return;
    if (!target.LineIsEnabled() && !ForbidRedefineByObjects) return;
    // Without MultipleReaction a new target replaces the lines drawn so far. This comes after the
    // refusals above, so a target that gets no line leaves the current one in place.
    if (!MultipleReaction)
        for (size_t i = detectorLines.size(); i-- > 0;) RemoveLine(i);
    const glm::vec3 at = viewPoint ? viewPoint->position() : transform().position();
    eng::Object& lineObject = eng::instantiate(*prefab, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    detectorLines.push_back(std::make_shared<DetectorLine>(lineObject, *this, target));
}

// In Timer mode a line outlives the loss of sight and ends by its timer. In VisibleAndTimer it
// ends at whichever comes first.
void DetectionLine::ObjectIsNoLongerSpotted(ObjectDetectorBase&, DetectableObject& target) {
    if (showType == ShowType::Timer) return;
    for (size_t i = 0; i < detectorLines.size(); ++i)
        if (detectorLines[i]->Target() == &target) {
            RemoveLine(i);
            return;
        }
}

void DetectionLine::RemoveLine(size_t index) {
    detectorLines[index]->DestroyLine();
    detectorLines.erase(detectorLines.begin() + static_cast<std::ptrdiff_t>(index));
}

// Going backwards keeps the indexes still to be visited valid after an erase.
void DetectionLine::ClearDestroyedLines() {
    for (size_t i = detectorLines.size(); i-- > 0;)
        if (!detectorLines[i]->IsIntact()) RemoveLine(i);
}

void DetectionLine::lateUpdate() {
    // A target destroyed since the last frame would leave its line pointing at nothing.
    ClearDestroyedLines();
    for (size_t i = detectorLines.size(); i-- > 0;) {
        if (i >= detectorLines.size()) continue;  // a handler removed lines meanwhile
        // The copied pointer keeps the record alive through its update even if the list drops it
        // meanwhile.
        const std::shared_ptr<DetectorLine> line = detectorLines[i];
        line->LineUpdate();
        if (!line->IsIntact()) ClearDestroyedLines();
    }
}

} // namespace game
