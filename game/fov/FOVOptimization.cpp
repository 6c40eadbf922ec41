/*
 * Lowers the cost of a view cone when it is far from the tracked objects, not rendered or standing
 * still. awake cleans the settings and sorts the quality presets, and start builds four handlers
 * from the rules and hooks up the visibility notification. In lateUpdate the movement flags are
 * refreshed first, then the distance, visibility and flags go to the handlers in their fixed
 * order. The rule sets further down replace the rules and the tracked object in one step.
 */
#include "game/fov/FOVOptimization.h"
#include "engine/core/StableSort.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/fov/FOVOptimizationModes.h"
#include "game/fov/MainFOVGeneratorBase.h"
#include "game/fov/QualityPreset.h"
#include "game/fov/VisibleChecker.h"

namespace game {

using Type = FOVOptimization::OptimizationOptionType;
using Mode = FOVOptimization::OptimizationMode;

// ---- rules ----

FOVOptimization::OptimizationOption::OptimizationOption(OptimizationOptionType type, OptimizationMode mode,
                                                        float distance_, int maxLimitLOD_, int reductionLOD_,
                                                        int reduceQuality)
    : Type(type), distance(distance_), Mode(mode), maxLimitLOD(maxLimitLOD_), reductionLOD(reductionLOD_),
      reductionQuality(reduceQuality) {
    // Constructor arguments pass through the same limits as the setters, so a rule built with
    // distance 150 holds 100.
    SetPropertiesFromFields();
}

// The lower bound of 1 matters to TurnOff, which passes a distance of 0 and counts on no distance
// rule holding for it.
void FOVOptimization::OptimizationOption::SetDistance(float value) { distance = std::clamp(value, 1.0f, 100.0f); }
void FOVOptimization::OptimizationOption::SetMaxLimitLOD(int value) { maxLimitLOD = std::clamp(value, 0, 3); }
void FOVOptimization::OptimizationOption::SetReductionLOD(int value) { reductionLOD = std::clamp(value, -3, -1); }
void FOVOptimization::OptimizationOption::SetReductionQuality(int value) {
    reductionQuality = std::clamp(value, -5, -1);
}

// Feeding the fields back through their setters brings values that were written straight into them
// within range. Values already in range do not change, so repeating it does no harm.
void FOVOptimization::OptimizationOption::SetPropertiesFromFields() {
    SetDistance(distance);
    SetMaxLimitLOD(maxLimitLOD);
    SetReductionLOD(reductionLOD);
    SetReductionQuality(reductionQuality);
}

// The distance test is strict: a rule at 20 holds at 20.1 but not at 20. The other kinds ignore
// the rule's distance altogether.
bool FOVOptimization::OptimizationOption::CheckOptimizationConditions(float targetDistance, bool visible,
                                                                      bool noMove, bool noRotation) const {
    switch (Type) {
        case Type::TargetDistance: return distance < targetDistance;
        case Type::RenderIsDisabled: return !visible;
        case Type::NoMove: return noMove;
        case Type::NoMoveAndRotation: return noMove && noRotation;
    }
    return false;
}

// ---- component ----

FOVOptimization::FOVOptimization() = default;
FOVOptimization::~FOVOptimization() = default;

void FOVOptimization::awake() {
    // The main camera replaces the whole list of tracked objects. If there is no main camera, the
    // list stays as it was set.
    if (autoSelectMainCamera)
        if (eng::Camera* main = eng::Camera::main()) trackingObjects = {eng::Handle<eng::Transform>(main->transform())};
    // By quality, ties in component order.
    std::vector<QualityPreset*> presets = object().getComponents<QualityPreset>();
    // DefineLowerQuality steps through this list by index, so ascending order is what makes a
    // negative step mean a lower quality.
    eng::stableInsertionSort(presets, [](const QualityPreset* a, const QualityPreset* b) { return a->Quality() < b->Quality(); });
    sortedQualityPresets.assign(presets.begin(), presets.end());
    fieldOfView = getComponent<MainFOVGeneratorBase>();
    for (const auto& t : trackingObjects)
        if (!t) eng::Log::warning("trackingObjects variable has null (" + object().name() + ")");
    SetProperties();
}

// Needs the generator found by awake. Without one there is no visibility notification, but the
// handlers are still built.
void FOVOptimization::start() {
    optimizationIsEnabled = true;
    if (MainFOVGeneratorBase* gen = fieldOfView.get()) {
        eng::Object& cone = gen->FieldOfViewObject();
        // A checker already on the cone is reused, so the cone does not get a second one.
        VisibleChecker* checker = cone.getComponent<VisibleChecker>();
        if (!checker) checker = &cone.addComponent<VisibleChecker>();
        checker->ChangeVisibilityEvent.add(this, &FOVOptimization::OnVisibilityChanged);
        visibleChecker = checker;
    }
    // Worked out once here. While it is false, DefineMovementOrStayOnUpdate skips its measuring
    // and keeps both flags false.
    hasMoveOptimization = std::any_of(optimizationOptions.begin(), optimizationOptions.end(), [](const auto& r) {
        return r.Type == Type::NoMove || r.Type == Type::NoMoveAndRotation;
    });
    optimizationModes.clear();
    optimizationModes.push_back(std::make_unique<OptimizationReduceViewLOD>(*this, optimizationOptions));
    optimizationModes.push_back(std::make_unique<OptimizationLimitViewLOD>(*this, optimizationOptions));
    optimizationModes.push_back(std::make_unique<OptimizationReduceQualityPreset>(*this, optimizationOptions));
    optimizationModes.push_back(std::make_unique<OptimizationTurnOff>(*this, optimizationOptions));
    // The starting pose is the baseline for the first frame; otherwise that frame would compare
    // against unrelated values.
    lastPosition = transform().position();
    lastRotation = transform().eulerAngles();
}

void FOVOptimization::onDestroy() {
    // A cone destroyed earlier leaves the handle empty; the cast then yields null and there is
    // nothing to unsubscribe from.
    if (auto* checker = dynamic_cast<VisibleChecker*>(visibleChecker.get()))
        checker->ChangeVisibilityEvent.remove(this, &FOVOptimization::OnVisibilityChanged);
}

void FOVOptimization::lateUpdate() {
    // Must come before CalculateOptimization, which hands this frame's movement flags to the
    // handlers.
    DefineMovementOrStayOnUpdate();
    CalculateOptimization();
}

void FOVOptimization::TurnOn() { optimizationIsEnabled = true; }

// Clearing the flag alone would leave the last reductions in force, because CalculateOptimization
// returns early from then on. The handlers therefore get one last call here.
void FOVOptimization::TurnOff() {
    optimizationIsEnabled = false;
    // No rule holds for these values, so every handler restores its neutral result.
    for (const auto& mode : optimizationModes) mode->CalculateOptimization(0.0f, true, false, false);
}

void FOVOptimization::DefineMovementOrStayOnUpdate() {
    if (!hasMoveOptimization) {
        noMove = noRotation = false;
        moveOptimizationDelay = 0.0f;
        return;
    }
    const MainFOVGeneratorBase* gen = fieldOfView.get();
    // Time comes from the generator. Without one dt is 0, the strict comparisons below fail, and
    // the standing-still delays stay at zero.
    const float dt = gen ? gen->FrameDelta() : 0.0f;
    const glm::vec3 position = transform().position();
    const glm::vec3 rotation = transform().eulerAngles();

    // Scaling by dt turns the tolerance into a speed, independent of the frame rate. With 0.1 and
    // a frame of 0.02 seconds, a move under 0.002 units counts as standing; one larger move resets
    // the delay.
    if (glm::length(position - lastPosition) < positionCalculateInaccuracy * dt)
        moveOptimizationDelay += dt;
    else
        moveOptimizationDelay = 0.0f;
    noRotation = glm::length(rotation - lastRotation) < rotationCalculateInaccuracy * dt;
    rotationOptimizationDelay = noRotation ? rotationOptimizationDelay + dt : 0.0f;
    // Recomputed every frame, so a guard that walks again loses its standing-still cap.
    noMove = moveOptimizationDelay > optimizationSmoothing;
    if (rotationOptimizationDelay > optimizationSmoothing) noRotation = true;

    // Stored after both comparisons, so the next frame measures its own step and not the drift
    // since standing began.
    lastPosition = position;
    lastRotation = rotation;
}

// The nearest living tracked object decides, so one close viewer is enough to keep distance rules
// from holding. Empty handles are skipped, and with none left the result is kFarAway.
float FOVOptimization::TrackingDistance() const {
    const glm::vec3 here = transform().position();
    float nearest = kFarAway;
    for (const auto& t : trackingObjects)
        if (const eng::Transform* tr = t.get()) nearest = std::min(nearest, glm::length(tr->position() - here));
    return nearest;
}

void FOVOptimization::CalculateOptimization() {
    // With neither tracked objects nor standing-still rules the handlers are not called.
    if (!optimizationIsEnabled || (trackingObjects.empty() && !hasMoveOptimization)) return;
    float d = TrackingDistance();
    // Distance may be counted from the edge of the viewing range. At 30 units with a viewing
    // distance of 12 the handlers get 18. Inside the range the value is negative, and no distance
    // rule holds.
    if (calculateFromViewMaxDistance)
        if (const MainFOVGeneratorBase* gen = fieldOfView.get()) d -= gen->ViewingDistance();
    for (const auto& mode : optimizationModes) mode->CalculateOptimization(d, fieldOfViewIsVisibleByCamera, noMove, noRotation);
}

// Moves from the generator's default quality along the sorted presets and stops at the ends. With
// the default at index 2, a reduction of -1 gives index 1 and -5 gives index 0. Without presets,
// or if the chosen one no longer exists, the default itself is returned.
FieldOfViewQuality FOVOptimization::DefineLowerQuality(int reduction) const {
    const MainFOVGeneratorBase* gen = fieldOfView.get();
    const FieldOfViewQuality def =
        gen && gen->DefaultQuality() ? *gen->DefaultQuality() : FieldOfViewQuality::Normal;
    const int count = static_cast<int>(sortedQualityPresets.size());
    if (count == 0) return def;
    // A default that matches no preset leaves the index at 0, so a negative reduction gives the
    // lowest preset.
    int i = 0;
    for (int k = 0; k < count; ++k) {
        const QualityPreset* p = sortedQualityPresets[static_cast<size_t>(k)].get();
        // Stopping at the first match matters when presets share a quality: one step down from
        // there leaves that group, while a step from a later one could stay inside it.
        if (p && p->Quality() == def) {
            i = k;
            break;
        }
    }
    const QualityPreset* chosen = sortedQualityPresets[static_cast<size_t>(std::clamp(i + reduction, 0, count - 1))].get();
    return chosen ? chosen->Quality() : def;
}

// The tolerances must stay above zero, since a motionless object has a change of 0 and the test is
// strictly less than.
void FOVOptimization::SetProperties() {
    positionCalculateInaccuracy = std::clamp(positionCalculateInaccuracy, 0.001f, 1.0f);
    rotationCalculateInaccuracy = std::clamp(rotationCalculateInaccuracy, 0.01f, 10.0f);
    for (auto& rule : optimizationOptions) rule.SetPropertiesFromFields();
}

// ---- standard rule sets ----

void FOVOptimization::ReplaceRules(eng::Handle<eng::Transform> trackingObject, bool fromViewMax,
                                   std::vector<OptimizationOption> rules) {
    // The previous tracked objects and rules are discarded, not merged. hasMoveOptimization is not
    // recomputed here; start derives it from the rules.
    trackingObjects = {std::move(trackingObject)};
    calculateFromViewMaxDistance = fromViewMax;
    optimizationOptions = std::move(rules);
}

// For d = 20 the view LOD drops by 1 beyond 15 and has a rule for 2 beyond 20, the LOD cap of 0
// applies beyond 25, quality drops beyond 30 and the cone turns off beyond 40. An unrendered cone
// is turned off at any distance. The 1.0 in rules of other kinds is just a filler within the
// allowed range.
void FOVOptimization::SetOptimizationLowQuality(eng::Handle<eng::Transform> trackingObject, float d) {
    ReplaceRules(std::move(trackingObject), false,
                 {
                     {Type::TargetDistance, Mode::ReduceViewLOD, 0.75f * d, 0, -1, -1},
                     {Type::TargetDistance, Mode::ReduceViewLOD, d, 0, -2, -1},
                     {Type::TargetDistance, Mode::LimitViewLOD, 1.25f * d, 0, -1, -1},
                     {Type::NoMoveAndRotation, Mode::LimitViewLOD, 1.0f, 0, -1, -1},
                     {Type::RenderIsDisabled, Mode::TurnOff, 1.0f, 0, -1, -1},
                     {Type::TargetDistance, Mode::ReduceQualityPreset, 1.5f * d, 0, -1, -2},
                     {Type::TargetDistance, Mode::TurnOff, 2.0f * d, 0, -1, -1},
                 });
}

// An unrendered cone is capped at LOD 0 here and not turned off. For d = 20 the distance rules
// start at 20, 28, 36 and 50. Products above 100 are cut to 100, so from d = 40 upwards the
// turn-off distance no longer grows.
void FOVOptimization::SetOptimizationNormalQuality(eng::Handle<eng::Transform> trackingObject, float d) {
    ReplaceRules(std::move(trackingObject), false,
                 {
                     {Type::TargetDistance, Mode::ReduceViewLOD, d, 0, -1, -1},
                     {Type::TargetDistance, Mode::LimitViewLOD, 1.4f * d, 1, -1, -1},
                     {Type::NoMoveAndRotation, Mode::LimitViewLOD, 1.0f, 1, -1, -1},
                     {Type::RenderIsDisabled, Mode::LimitViewLOD, 1.0f, 0, -1, -1},
                     {Type::TargetDistance, Mode::ReduceQualityPreset, 1.8f * d, 0, -1, -1},
                     {Type::TargetDistance, Mode::TurnOff, 2.5f * d, 0, -1, -1},
                 });
}

// Distances here count from the edge of the viewing range. With d = 10 and a viewing distance of
// 15, the first reduction starts 25 units from the tracked object and the turn-off at 65.
void FOVOptimization::SetOptimizationHighQuality(eng::Handle<eng::Transform> trackingObject, float d) {
    ReplaceRules(std::move(trackingObject), true,
                 {
                     {Type::TargetDistance, Mode::ReduceViewLOD, d, 0, -1, -1},
                     {Type::TargetDistance, Mode::LimitViewLOD, 2.0f * d, 2, -1, -1},
                     {Type::NoMoveAndRotation, Mode::LimitViewLOD, 1.0f, 2, -1, -1},
                     {Type::RenderIsDisabled, Mode::LimitViewLOD, 1.0f, 1, -1, -1},
                     {Type::TargetDistance, Mode::ReduceQualityPreset, 3.0f * d, 0, -1, -1},
                     {Type::TargetDistance, Mode::TurnOff, 5.0f * d, 0, -1, -1},
                 });
}

// The generator is looked up directly and not taken from fieldOfView, which is filled in awake, so
// this does not depend on awake having run. The base distance is twice the viewing distance: a
// range of 10 gives d = 20. If the camera or generator is missing, the existing rules stay
// untouched.
void FOVOptimization::ContextMenu(void (FOVOptimization::*factory)(eng::Handle<eng::Transform>, float),
                                  const char* quality) {
    eng::Camera* main = eng::Camera::main();
    const MainFOVGeneratorBase* gen = getComponent<MainFOVGeneratorBase>();
    if (!main || !gen) {
        eng::Log::warning("Missing MainCamera or MainFOVGenerator or MainFOVGenerator2D.");
        return;
    }
    (this->*factory)(eng::Handle<eng::Transform>(main->transform()), 2.0f * gen->ViewingDistance());
    eng::Log::info(std::string("Create optimization settings (") + quality +
                   " quality) was successfully. The distance for optimization was set based on the range of vision.");
}

// For a viewing distance of 10, reductions start beyond 15 units from the camera and the turn-off
// beyond 40.
void FOVOptimization::SetOptimizationLowQualityContextMenu() {
    ContextMenu(&FOVOptimization::SetOptimizationLowQuality, "Low");
}
// For the same viewing distance of 10, reductions start beyond 20 units and the turn-off beyond
// 50.
void FOVOptimization::SetOptimizationNormalQualityContextMenu() {
    ContextMenu(&FOVOptimization::SetOptimizationNormalQuality, "Normal");
}
// The viewing distance counts twice here, once in d and once when it is subtracted from the
// measured distance. For a range of 10 the first reduction therefore starts beyond 30 units from
// the camera.
void FOVOptimization::SetOptimizationHighQualityContextMenu() {
    ContextMenu(&FOVOptimization::SetOptimizationHighQuality, "High");
}

} // namespace game
