/*
 * Decides how many rays a view cone is cast with and on which frames it may be recast. Each update
 * advances the counter or timer of the chosen update mode, and the recast permission only reads
 * that state, so the two must run in step. For the ray budget, a distance is matched against rows
 * set at fractions of the viewing distance; the row found is remembered so that the next pick does
 * not flicker at a boundary. Farther rows have equal or finer ray angles, and beyond the last row
 * the preset's own values apply. The quality factories fill the preset and its rows from one
 * constant.
 */
#include "game/fov/QualityPreset.h"
#include "engine/data/ComponentRegistry.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "game/fov/MainFOVGeneratorBase.h"


namespace game {

ENG_REGISTER_COMPONENT(QualityPreset);

namespace {
// Main rays of a fan of `angle` degrees at `step` degrees apart, the nearest integer, halves to even.
int raysFor(float angle, float step) { return eng::roundToInt32(angle / step + 1.0f); }
} // namespace

// ---- levels ----

QualityPreset::QualityPresetLOD::QualityPresetLOD(float distance_, float angle, bool tracking, int trackingRays,
                                                  bool doubleAcc)
    : distance(std::clamp(distance_, 0.1f, 0.9f)),
      angleBetweenRays(std::clamp(angle, 0.5f, 10.0f)),
      objectsTracking(tracking),
      trackingRaysCount(std::clamp(trackingRays, 3, 50)),
      doubleAccuracy(doubleAcc) {}

void QualityPreset::QualityPresetLOD::SetTrackingRaysCount(int value) { trackingRaysCount = std::clamp(value, 3, 50); }

// Keeps rows in ascending distance: 0.4 after a row at 0.5 becomes 0.5.
void QualityPreset::QualityPresetLOD::SetDistance(float newValue, float previous) {
    distance = std::clamp(std::max(newValue, previous), 0.1f, 0.9f);
}

// Holds the angle between the preset's own and that of the row before. With base 2 and previous 5,
// a 7 becomes 5 and a 1 becomes 2. The upper bound is applied last, so previous wins if it lies
// below the base.
void QualityPreset::QualityPresetLOD::SetAngleBetweenRays(float newValue, float baseAngle, float previous) {
    angleBetweenRays = std::clamp(std::min(std::max(newValue, baseAngle), previous), 0.5f, 10.0f);
}

// Doubling needs both the row's flag and the caller's. It widens the angle used for counting, not
// the step: 90 degrees at 2 gives 46 rays, doubled 91.
int QualityPreset::QualityPresetLOD::CalculateRaysCount(float fieldAngle, bool isDoubleAccuracy) const {
    const float a = doubleAccuracy && isDoubleAccuracy ? fieldAngle * 2.0f : fieldAngle;
    return raysFor(a, angleBetweenRays);
}

// ---- properties ----

void QualityPreset::SetAngleBetweenRays(float value) { angleBetweenRays = std::clamp(value, 0.2f, 10.0f); }

void QualityPreset::SetTrackingRaysCount(int value) { trackingRaysCount = std::clamp(value, 3, 50); }

// -1 switches the cap off. The upper limit depends on the rows, so they must be in place before
// this is called.
void QualityPreset::SetDisplayOffLockLOD(int value) {
    const int rows = static_cast<int>(qualityLODs.size());
    displayOffLockLOD = rows == 0 ? -1 : std::clamp(value, -1, rows - 1);
}

void QualityPreset::SetMaxLOD(int value) { maxLOD = std::clamp(value, 0, 9999); }

// Zero or negative only, so the shift can move the pick just towards the nearer, coarser rows.
void QualityPreset::SetReductionLOD(int value) { reductionLOD = std::max(std::min(value, 0), -9999); }

void QualityPreset::SetMinLOD(int value) { minLOD = std::clamp(value, 0, 9999); }

// Can return null, so callers check the result; a failed lookup is tried again on the next call.
MainFOVGeneratorBase* QualityPreset::Parent() const {
    // The generator is added after the preset it requires, so it may be missing at creation.
    if (!parent) parent = getComponent<MainFOVGeneratorBase>();
    return parent.get();
}

// ---- lifecycle ----

void QualityPreset::awake() { parent = getComponent<MainFOVGeneratorBase>(); }

void QualityPreset::start() {
    // Random starting phases spread the recasts of presets that begin on the same frame.
    eng::Random& random = eng::Random::instance();
    framesCount = random.range(0, updateSkippingFrames + 1);
    timeDelay = random.range(0.0f, updateOnTimeDelay);
    unscaledTimeDelay = random.range(0.0f, updateOnTimeDelay);
    // A duplicate quality is only reported; both presets stay active.
    for (QualityPreset* other : object().getComponents<QualityPreset>())
        if (other != this && other->quality == quality)
            eng::Log::error(eng::format("The quality of the presets should not be the same ({0}).", quality));
}

void QualityPreset::update() {
    const eng::Clock& clock = eng::Time::clock();
    switch (updateMode) {
        case UpdateMode::UpdateSkippingWithPause:
            if (!(clock.timeScale > 0.0f)) break;
            [[fallthrough]];
        case UpdateMode::UpdateSkippingUnscaled:
            // Runs from 0 to updateSkippingFrames and wraps, so a value of 2 gives 0, 1, 2, 0: one
            // permitted frame in three.
            framesCount = framesCount < updateSkippingFrames ? framesCount + 1 : 0;
            break;
        case UpdateMode::OnTimeWithPause:
            // The timer returns to exactly 0, which the permission test compares for, and the
            // excess is dropped. A delay of 0.1 with frames of 0.04 runs 0, 0.04, 0.08, 0, so the
            // real interval is 0.12.
            if (updateOnTimeDelay <= timeDelay + clock.deltaTime)
                timeDelay = 0.0f;
            else
                timeDelay += clock.deltaTime;
            break;
        case UpdateMode::OnTimeUnscaled:
            if (updateOnTimeDelay <= unscaledTimeDelay + clock.unscaledDeltaTime)
                unscaledTimeDelay = 0.0f;
            else
                unscaledTimeDelay += clock.unscaledDeltaTime;
            break;
        case UpdateMode::EveryUpdateWithPause:
        case UpdateMode::EveryUpdateUnscaled:
            break;
    }
}

// Changes nothing, so repeated calls between two updates agree as long as the time scale stays the
// same.
bool QualityPreset::GetPermissionToRaysGeneration() const {
    const bool running = eng::Time::timeScale() > 0.0f;
    switch (updateMode) {
        case UpdateMode::EveryUpdateWithPause: return running;
        case UpdateMode::EveryUpdateUnscaled: return true;
        case UpdateMode::UpdateSkippingWithPause: return framesCount == 0 && running;
        case UpdateMode::UpdateSkippingUnscaled: return framesCount == 0;
        // A paused clock leaves the delay where it is; a delay of 0 must not recast every paused frame.
        case UpdateMode::OnTimeWithPause: return timeDelay == 0.0f && running;
        case UpdateMode::OnTimeUnscaled: return unscaledTimeDelay == 0.0f;
    }
    return false;
}

float QualityPreset::GetDeltaTimeForUpdateMode() const {
    switch (updateMode) {
        case UpdateMode::EveryUpdateUnscaled:
        case UpdateMode::UpdateSkippingUnscaled:
        case UpdateMode::OnTimeUnscaled: return eng::Time::unscaledDeltaTime();
        default: return eng::Time::deltaTime();
    }
}

// ---- ray budget ----

int QualityPreset::CalculateRaysCount(bool isDoubleAccuracy) const {
    const MainFOVGeneratorBase* gen = Parent();
    // Without a generator the angle is 0, which yields a single ray.
    const float fieldAngle = gen ? gen->FieldAngle() : 0.0f;
    const float a = DoubleAccuracy && isDoubleAccuracy ? fieldAngle * 2.0f : fieldAngle;
    return raysFor(a, angleBetweenRays);
}

QualityPreset::RaysBudget QualityPreset::CalculateDynamicRaycastsCount(float m, bool isDoubleAccuracy) {
    const MainFOVGeneratorBase* gen = Parent();
    const float d = gen ? gen->ViewingDistance() : 0.0f;
    const int rows = static_cast<int>(qualityLODs.size());
    // Starts one past the last row, meaning no row matched and the preset's own values are used.
    int level = rows;
    for (int i = 0; i < rows; ++i) {
        float e = 0.0f;
        // Only the current row's limit is stretched, by a share of the gap to the next. With rows
        // at 0.3 and 0.5, a rate of 0.1 and a viewing distance of 10, row 0 is entered below 3 but
        // left only at 3.2.
        if (i == currentLOD) {
            const float next = i + 1 < rows ? qualityLODs[i + 1].distance : 1.0f;
            e = hysteresisRate * (next - qualityLODs[i].distance);
        }
        // The 0.95 cap keeps the last stretch of the viewing distance out of every row, however
        // large the hysteresis.
        if (m < std::min(qualityLODs[i].distance + e, 0.95f) * d) {
            level = i;
            break;
        }
    }
    // Stored before the shifts and limits below, so the hysteresis follows the distance alone.
    currentLOD = level;
    // The order sets priority: the minimum comes last and beats both caps, so maxLOD 1 with minLOD
    // 2 gives 2. A minLOD of 0 means no minimum, and a maxLOD at or above the row count has no
    // effect.
    int l = std::max(level + reductionLOD, 0);
    if (gen && !gen->ViewDisplayIsEnabled() && displayOffLockLOD >= 0) l = std::min(l, displayOffLockLOD);
    if (maxLOD < rows) l = std::min(l, maxLOD);
    if (minLOD != 0) l = std::max(l, minLOD);
    if (l >= 0 && l < rows) {
        const QualityPresetLOD& row = qualityLODs[l];
        return {row.CalculateRaysCount(gen ? gen->FieldAngle() : 0.0f, isDoubleAccuracy), row.trackingRaysCount,
                row.objectsTracking};
    }
    return {CalculateRaysCount(isDoubleAccuracy), trackingRaysCount, ObjectsTracking};
}

// ---- normalisation and factories ----

void QualityPreset::SetPropertiesFromFields() {
    // The base angle must be clamped first, since the rows are limited against it.
    SetAngleBetweenRays(angleBetweenRays);
    SetTrackingRaysCount(trackingRaysCount);
    SetDisplayOffLockLOD(displayOffLockLOD);
    for (size_t i = 0; i < qualityLODs.size(); ++i) {
        QualityPresetLOD& row = qualityLODs[i];
        if (i == 0) {
            row.distance = std::clamp(row.distance, 0.1f, 0.9f);
            row.angleBetweenRays = std::clamp(std::max(row.angleBetweenRays, angleBetweenRays), 0.5f, 10.0f);
        } else {
            // Front to back matters: the previous row is already normalised when this one is
            // fitted to it.
            const QualityPresetLOD& prev = qualityLODs[i - 1];
            row.SetDistance(row.distance, prev.distance);
            row.SetAngleBetweenRays(row.angleBetweenRays, angleBetweenRays, prev.angleBetweenRays);
        }
        row.SetTrackingRaysCount(row.trackingRaysCount);
    }
}

// The angle between rays shrinks as distance grows, so ray spacing at the far edge stays about
// equal until a clamp steps in. With k 45 and seeDistance 15 the base is 3 degrees, and rows at
// 0.3, 0.5 and 0.7 get 10, 6 and about 4.3. The angle passed in each row is ignored, and existing
// rows are replaced.
void QualityPreset::ApplyStandard(FieldOfViewQuality q, float k, bool longBeams, bool tracking, int trackingRays,
                                  bool doubleAcc, const QualityPresetLOD (&rows)[3], float seeDistance) {
    quality = q;
    angleBetweenRays = std::clamp(k / seeDistance, 0.2f, 10.0f);
    TrackingOfLongBeams = longBeams;
    ObjectsTracking = tracking;
    trackingRaysCount = trackingRays;
    DoubleAccuracy = doubleAcc;
    qualityLODs.clear();
    for (const QualityPresetLOD& row : rows)
        qualityLODs.emplace_back(row.distance, angleBetweenRays / row.distance, row.objectsTracking,
                                 row.trackingRaysCount, row.doubleAccuracy);
}

void QualityPreset::SetPotatoQuality(float d) {
    ApplyStandard(FieldOfViewQuality::Potato, 45.0f, false, false, 3, false,
                  {{0.3f, 1, false, 3, false}, {0.5f, 1, false, 3, false}, {0.7f, 1, false, 3, false}}, d);
}

void QualityPreset::SetMobileQuality(float d) {
    ApplyStandard(FieldOfViewQuality::Mobile, 37.5f, false, true, 7, false,
                  {{0.3f, 1, true, 4, false}, {0.5f, 1, true, 5, false}, {0.7f, 1, true, 6, false}}, d);
}

void QualityPreset::SetLowQuality(float d) {
    ApplyStandard(FieldOfViewQuality::Low, 26.25f, false, true, 10, false,
                  {{0.3f, 1, true, 4, false}, {0.5f, 1, true, 6, false}, {0.7f, 1, true, 8, false}}, d);
}

// The rows leave double accuracy off while the preset has it on, so doubling applies only when no
// row is picked.
void QualityPreset::SetNormalQuality(float d) {
    ApplyStandard(FieldOfViewQuality::Normal, 15.0f, true, true, 12, true,
                  {{0.3f, 1, true, 6, false}, {0.5f, 1, true, 8, false}, {0.7f, 1, true, 10, false}}, d);
}

void QualityPreset::SetHighQuality(float d) {
    ApplyStandard(FieldOfViewQuality::High, 9.0f, true, true, 15, true,
                  {{0.3f, 1, true, 8, true}, {0.5f, 1, true, 10, true}, {0.7f, 1, true, 12, true}}, d);
}

// Long distances reach the clamps: at 30 the base would be 0.15 and becomes 0.2, and the last two
// rows both end at 0.5.
void QualityPreset::SetUltraQuality(float d) {
    ApplyStandard(FieldOfViewQuality::Ultra, 4.5f, true, true, 30, true,
                  {{0.3f, 1, true, 15, true}, {0.5f, 1, true, 20, true}, {0.7f, 1, true, 25, true}}, d);
}

// The factories scale by viewing distance, so without a generator the preset is left unchanged.
void QualityPreset::ContextMenu(void (QualityPreset::*factory)(float), const char* message) {
    const MainFOVGeneratorBase* gen = Parent();
    if (!gen) {
        eng::Log::warning("Missing MainFOVGenerator or MainFOVGenerator2D component.");
        return;
    }
    (this->*factory)(gen->ViewingDistance());
    eng::Log::info(message);
}

void QualityPreset::SetPotatoQualityContextMenu() {
    ContextMenu(&QualityPreset::SetPotatoQuality, "Set Potato Quality was successfully.");
}
void QualityPreset::SetMobileQualityContextMenu() {
    ContextMenu(&QualityPreset::SetMobileQuality, "Set Mobile Quality was successfully.");
}
void QualityPreset::SetLowQualityContextMenu() {
    ContextMenu(&QualityPreset::SetLowQuality, "Set Low Quality was successfully.");
}
void QualityPreset::SetNormalQualityContextMenu() {
    ContextMenu(&QualityPreset::SetNormalQuality, "Set Normal Quality was successfully.");
}
void QualityPreset::SetHighQualityContextMenu() {
    ContextMenu(&QualityPreset::SetHighQuality, "Set High Quality was successfully.");
}
void QualityPreset::SetUltraQualityContextMenu() {
    ContextMenu(&QualityPreset::SetUltraQuality, "Set Ultra Quality was successfully.");
}

} // namespace game
