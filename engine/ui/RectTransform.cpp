/*
 * Derives a rectangle's size and place from its parent's rectangle, and keeps the anchored
 * position and the Transform's local position in step. sync() takes in changes made directly to
 * the Transform, apply() writes the anchored position out to it. Changes to anchors, pivot or size
 * go through changeRect, which syncs first, then re-places this rectangle and its dependents, and
 * reports resizes last.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {
glm::vec2 lerp2(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }
} // namespace

RectTransform* RectTransform::parentRect() const {
    const Object* p = object().parent();
    return p ? p->getComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::parentSize() const {
    const RectTransform* p = parentRect();
    return p ? p->size() : glm::vec2(0.0f);
}

// Parent width 400, anchors 0.25 to 0.75 and a size delta of -20 give 400 * 0.5 - 20 = 180.
// Without a parent rectangle, the size delta is the size.
glm::vec2 RectTransform::size() const { return parentSize() * (anchorMax_ - anchorMin_) + sizeDelta_; }

Rect RectTransform::rect() const {
    const glm::vec2 s = size();
    // The origin is the pivot: size 100 by 40 with pivot (0.5, 0) starts at (-50, 0).
    return Rect{-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

glm::vec2 RectTransform::anchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return glm::vec2(0.0f);
    const Rect r = p->rect();
    // The point in the parent's space from which the anchored position is measured: the pivot's
    // fraction of the way between the anchors.
    return r.min() + r.size() * lerp2(anchorMin_, anchorMax_, pivot_);
}

void RectTransform::sync() const {
    const Object* parent = object().parent();
    const glm::vec3 local = transform().localPosition();
    if (!placed_) {
        // First use: the anchored position (from data, a copy or the default) is the truth.
        apply();
    } else if (local != written_ || (parent != parentSeen_ && transform().position() == worldSeen_)) {
        // The Transform was written elsewhere, or re-parented keeping its world pose: the
        // Transform holds the truth.
        anchored_ = glm::vec2(local) - anchorReference();
        written_ = local;
        parentSeen_ = parent;
        worldSeen_ = transform().position();
    } else if (parent != parentSeen_) {
        // Re-parented keeping the local position: keep the anchored position in the new parent.
        apply();
    }
}

void RectTransform::updatePlacement() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    // Outermost first, since placing an ancestor moves the world positions of those below it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->sync();
}

void RectTransform::apply() const {
    const glm::vec2 xy = anchorReference() + anchored_;
    // Layout owns only x and y; the depth set on the Transform is kept.
    const glm::vec3 local(xy, transform().localPosition().z);
    written_ = local;
    parentSeen_ = object().parent();
    placed_ = true;
    transform().setLocalPosition(local);
    // Read after the write, so it records the new placement for the next sync().
    worldSeen_ = transform().position();
}

void RectTransform::onAfterClone() {
    // The copied anchored position is the truth for the copy, wherever it was put.
    apply();
}

void RectTransform::collectDependents(std::vector<RectTransform*>& out) const {
    for (const auto& child : object().children()) {
        RectTransform* r = child->getComponent<RectTransform>();
        if (!r) continue;
        out.push_back(r);
        // A child with fixed size moves with its parent's rectangle, but its own rectangle stays
        // the same, so nothing below it needs placing again.
        if (r->stretched()) r->collectDependents(out);
    }
}

template <class F>
void RectTransform::changeRect(F&& change) {
    // Takes in outside moves while the old rectangle still holds; measured against the new one,
    // they would give a wrong anchored position. The dependents are synced before the change for
    // the same reason.
    sync();
    std::vector<RectTransform*> dependents;
    collectDependents(dependents);
    std::vector<glm::vec2> sizesBefore;
    sizesBefore.push_back(size());
    for (RectTransform* d : dependents) {
        d->sync();
        sizesBefore.push_back(d->size());
    }
    change();
    ++rectVersion_;
    apply();
    // Pre-order: each parent is placed before its children read its rectangle.
    for (RectTransform* d : dependents) {
        if (d->stretched()) ++d->rectVersion_;
        d->apply();
    }
    // Handlers run once everything is placed; they may change rectangles themselves.
    std::vector<Handle<RectTransform>> resized;
    if (size() != sizesBefore[0]) resized.emplace_back(*this);
    for (size_t i = 0; i < dependents.size(); ++i)
        if (dependents[i]->size() != sizesBefore[i + 1]) resized.emplace_back(*dependents[i]);
    for (const auto& r : resized)
        if (r) r->notifyResized();
}

void RectTransform::notifyResized() const {
    // Collected first, as a handler may add or remove components; each one is looked up again
    // before its call.
    std::vector<Handle<Component>> handlers;
    for (Component* c : object().getComponents<Component>())
        if (dynamic_cast<RectDimensionsHandler*>(c)) handlers.emplace_back(c, c->lifeToken());
    for (const auto& h : handlers) {
        Component* c = h.get();
        if (c && c->isActiveAndEnabled())
            Scene::instance().invoke(*c, [c] { dynamic_cast<RectDimensionsHandler*>(c)->onRectTransformDimensionsChange(); });
    }
}

glm::vec2 RectTransform::anchoredPosition() const {
    sync();
    return anchored_;
}

void RectTransform::setAnchoredPosition(glm::vec2 v) {
    sync();
    anchored_ = v;
    apply();
}

void RectTransform::setAnchorMin(glm::vec2 v) {
    changeRect([&] { anchorMin_ = v; });
}

void RectTransform::setAnchorMax(glm::vec2 v) {
    changeRect([&] { anchorMax_ = v; });
}

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    changeRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::setPivot(glm::vec2 v) {
    changeRect([&] { pivot_ = v; });
}

void RectTransform::setSizeDelta(glm::vec2 v) {
    changeRect([&] { sizeDelta_ = v; });
}

void RectTransform::setSizeWithCurrentAnchors(RectAxis axis, float value) {
    const int i = static_cast<int>(axis);
    const glm::vec2 ps = parentSize();
    // Solves the size formula for the delta: to be 300 wide in a parent of 400 with anchors 0.25
    // to 0.75, it is 300 - 200 = 100.
    changeRect([&] { sizeDelta_[i] = value - ps[i] * (anchorMax_[i] - anchorMin_[i]); });
}

void RectTransform::setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float value) {
    const int i = (edge == RectEdge::Left || edge == RectEdge::Right) ? 0 : 1;
    const bool far = edge == RectEdge::Right || edge == RectEdge::Top;
    changeRect([&] {
        const float end = far ? 1.0f : 0.0f;
        // With both anchors on one edge the parent's size drops out, so the size delta below is
        // the final size on this axis.
        anchorMin_[i] = anchorMax_[i] = end;
        sizeDelta_[i] = value;
        // The anchored position is that of the pivot, so the part of the size between edge and
        // pivot is added. Inset 10, size 100 and pivot 0.5 give 60 from the near edge, -60 from
        // the far one.
        anchored_[i] = far ? -inset - value * (1.0f - pivot_[i]) : inset + value * pivot_[i];
    });
}

std::array<glm::vec3, 4> RectTransform::localCorners() const {
    const Rect r = rect();
    // Order is lower left, upper left, upper right, lower right, with y pointing up.
    return {glm::vec3(r.x, r.y, 0.0f), glm::vec3(r.x, r.y + r.height, 0.0f),
            glm::vec3(r.x + r.width, r.y + r.height, 0.0f), glm::vec3(r.x + r.width, r.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
    // Pending changes in the ancestors must reach their Transforms before the corners are
    // converted to world space.
    updatePlacement();
    std::array<glm::vec3, 4> corners = localCorners();
    for (glm::vec3& c : corners) c = transform().transformPoint(c);
    return corners;
}

} // namespace eng
