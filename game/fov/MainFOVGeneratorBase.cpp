/*
 * Runs the view cone frame by frame: lateUpdate advances the timers, asks CanRecastThisFrame for
 * permission and then starts a calculation. RunCalculation sizes the fan from the quality preset
 * and the results of the calculation before, casts the main rays in one batch, evaluates them in
 * order, filters the vertex buffer and hands it to the display. Setters keep limits, thresholds
 * and masks in step with their settings. Results such as spike counts, ray lengths and found glass
 * feed forward into the next calculation's accuracy, static state and glass checks.
 */
#include "game/fov/MainFOVGeneratorBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Object.h"
#include "game/fov/ObjectDetectorBase.h"
#include "game/fov/TranslucentObject.h"
#include "game/fov/ViewDisplay.h"

namespace game {

// Constructor and destructor are defined here because the header only forward-declares
// ViewDisplay, and destroying a unique_ptr needs the complete type.
MainFOVGeneratorBase::MainFOVGeneratorBase() = default;
MainFOVGeneratorBase::~MainFOVGeneratorBase() = default;

// ---- properties ----

void MainFOVGeneratorBase::SetViewingDistance(float value) {
    // Compared before the new value is stored, so a changed setting lets a cone in static mode
    // recast without waiting for its update timer.
    if (value != viewingDistance) readyForRaycastsInStatic = true;
    // Everything below uses the clamped value: a request for 200 is stored, scaled and announced
    // as 100. With a start distance of 10, a new distance of 15 gives a ray density of 1.5.
    viewingDistance = std::clamp(value, 1.0f, 100.0f);
    RecomputeDistanceThresholds();
    // The start distance is known only from the first frame on; until then the density stays 1.
    proportionalRayDensity = seeDistanceOnStart > 0.0f ? viewingDistance / seeDistanceOnStart : 1.0f;
    ViewingDistanceWasChangedEvent.raise(viewingDistance);
}

void MainFOVGeneratorBase::SetFieldAngle(float value) {
    if (value != fieldAngle) readyForRaycastsInStatic = true;
    fieldAngle = std::clamp(value, 10.0f, 360.0f);
    halfAngle = fieldAngle / 2.0f;
    FieldAngleWasChangedEvent.raise(fieldAngle);
}

void MainFOVGeneratorBase::SetIsStatic(bool value) { isStatic = value; }

// Also the place where the tag filter is switched: an empty translucentTags list turns it off, and
// CheckTranslucencyByTag then accepts every object. Filling or emptying the list later takes
// effect with the next call.
void MainFOVGeneratorBase::SetTranslucentDetection(bool value) {
    translucentDetection = value;
    useTagCheck = value && !translucentTags.empty();
    // Removing before adding keeps a single subscription when the setter is called with true
    // repeatedly, as happens when awake passes the stored value through it.
    EndOfCalculationEvent.remove(this, &MainFOVGeneratorBase::FindOutAreThereTranslucentObjects);
    if (value) EndOfCalculationEvent.add(this, &MainFOVGeneratorBase::FindOutAreThereTranslucentObjects);
    RecomputeMaskUnion();
}

void MainFOVGeneratorBase::SetMaskWall(eng::LayerMask mask) {
    maskWall = mask;
    RecomputeMaskUnion();
}

void MainFOVGeneratorBase::SetMaskTranslucent(eng::LayerMask mask) {
    maskTranslucent = mask;
    RecomputeMaskUnion();
}

void MainFOVGeneratorBase::SetFlip(bool value) {
    if (value != flip) readyForRaycastsInStatic = true;
    flip = value;
}

void MainFOVGeneratorBase::RecomputeMaskUnion() {
    maskUnion = translucentDetection ? (maskWall | maskTranslucent) : maskWall;
}

// Lengths used by the filters and spike search scale with the viewing distance. For a distance of
// 15 they are 1, 0.5 and 0.015, and spikeLength is 1.5 times spikeLengthRate. A new
// spikeLengthRate counts from the next SetViewingDistance on.
void MainFOVGeneratorBase::RecomputeDistanceThresholds() {
    const float d = viewingDistance;
    filterSpikes1 = d / 15.0f;
    filterSpikes05 = 0.5f * d / 15.0f;
    minDistanceBetweenPoints = d / 1000.0f;
    spikeLength = spikeLengthRate * d / 10.0f;
}

bool MainFOVGeneratorBase::ViewDisplayIsEnabled() const { return viewDisplay && viewDisplay->ViewDisplayIsEnabled(); }

std::optional<FieldOfViewQuality> MainFOVGeneratorBase::CurrentQuality() const {
    if (const QualityPreset* p = currentQualityPreset.get()) return p->Quality();
    return std::nullopt;
}

std::optional<FieldOfViewQuality> MainFOVGeneratorBase::DefaultQuality() const {
    if (const QualityPreset* p = defaultQualityPreset.get()) return p->Quality();
    return std::nullopt;
}

// Falls back to the component's own object when the handle yields nothing, so callers can use the
// reference without a null check.
eng::Object& MainFOVGeneratorBase::FieldOfViewObject() const {
    eng::Object* o = fieldOfViewObject.get();
    return o ? *o : object();
}

eng::Transform& MainFOVGeneratorBase::ViewPoint() const { return FieldOfViewObject().transform(); }

ObjectDetectorBase* MainFOVGeneratorBase::Detector() const { return objectDetector.get(); }

bool MainFOVGeneratorBase::CheckTranslucencyByTag(const eng::Object& obj) const {
    if (!useTagCheck) return true;
    return std::find(translucentTags.begin(), translucentTags.end(), obj.tag()) != translucentTags.end();
}

float MainFOVGeneratorBase::FrameDelta() const {
    const QualityPreset* p = currentQualityPreset.get();
    return p ? p->GetDeltaTimeForUpdateMode() : 0.0f;
}

// ---- operations ----

void MainFOVGeneratorBase::ChangeQuality(FieldOfViewQuality newQuality, bool makeDefault, bool changeToFirstOnError) {
    // The first preset with the wanted quality wins if several share it. Without a match and
    // without changeToFirstOnError, the current and default presets stay as they were.
    const std::vector<QualityPreset*> presets = object().getComponents<QualityPreset>();
    for (QualityPreset* p : presets) {
        if (p->Quality() != newQuality) continue;
        currentQualityPreset = p;
        if (makeDefault) defaultQualityPreset = p;
        return;
    }
    eng::Log::warning(
        eng::format("There is no quality preset ({0}). New preset was found automatically.", newQuality));
    if (changeToFirstOnError && !presets.empty()) {
        currentQualityPreset = presets.front();
        if (makeDefault) defaultQualityPreset = presets.front();
    }
}

// Stops recasting and the static and glass timers, but leaves the display as it is; hiding it
// takes a separate DisableDisplay.
void MainFOVGeneratorBase::PauseFieldOfView() {
    if (ObjectDetectorBase* d = objectDetector.get()) d->DisableDetector(false);
    fieldOfViewIsEnabled = false;
}

void MainFOVGeneratorBase::UnpauseFieldOfView() {
    if (ObjectDetectorBase* d = objectDetector.get()) d->EnableDetector();
    fieldOfViewIsEnabled = true;
}

// The display's answer, not the request, decides displayFunctionIsActive, so the flag can stay
// false after this call.
void MainFOVGeneratorBase::EnableDisplay(bool highPriorityOn) {
    // Before the first frame there is no display yet; the wish is kept for it.
    displayFunctionIsActive = viewDisplay ? viewDisplay->EnableDisplay(highPriorityOn) : true;
}

void MainFOVGeneratorBase::DisableDisplay(bool highPriorityOff) {
    displayFunctionIsActive = false;
    if (viewDisplay) viewDisplay->DisableDisplay(highPriorityOff);
    // Leaving static mode means the first calculation after the display returns does not wait for
    // the static update timer.
    currentStaticStatus = false;
}

void MainFOVGeneratorBase::SetFieldsInRuntime() {
    if (displayFunctionIsActive)
        EnableDisplay(true);
    else
        DisableDisplay(true);
}

void MainFOVGeneratorBase::StartOfCalculationRemoteEvent(int raysCount) { StartOfCalculationEvent.raise(raysCount); }

// ---- lifecycle ----

void MainFOVGeneratorBase::awake() {
    if (!fieldOfViewObject) fieldOfViewObject = eng::Handle<eng::Object>(&object(), object().lifeToken());
    SetPropertiesFromFields();
}

// Feeds the stored fields through their own setters to clamp them and build the derived values.
// The comparisons there see equal values, so no static recast is requested.
// SetTranslucentDetection also builds maskUnion, which is why the masks need no call of their own.
void MainFOVGeneratorBase::SetPropertiesFromFields() {
    SetFieldAngle(fieldAngle);
    SetViewingDistance(viewingDistance);
    SetTranslucentDetection(translucentDetection);
    SetIsStatic(isStatic);
}

void MainFOVGeneratorBase::start() {
    proportionalRayDensity = 1.0f;
    // Baseline for proportionalRayDensity: later distances are measured against this one.
    seeDistanceOnStart = viewingDistance;
    // Looked up before the display is built, because the display takes the detector as an
    // argument.
    objectDetector = getComponent<ObjectDetectorBase>();
    viewDisplay = std::make_unique<ViewDisplay>(
        *this, objectDetector.get(),
        ViewDisplay::MaterialOptions{redefineMaterial, mainColor, alarmColor, alpha, glow, cutout, renderQueue});
    ChangeQuality(defaultQualityOnStart, true, true);
    if (enableOnStart) {
        fieldOfViewIsEnabled = true;
        if (displayFunctionIsActive) EnableDisplay(true);
    } else {
        PauseFieldOfView();
        DisableDisplay(true);
    }
}

// The display was built with a reference to this generator, so it is released while the generator
// still exists.
void MainFOVGeneratorBase::onDestroy() { viewDisplay.reset(); }

void MainFOVGeneratorBase::lateUpdate() {
    if (!currentQualityPreset) {
        if (!missingPresetReported)
            eng::Log::warning("There is no current quality preset (" + object().name() +
                              "). The view cone is not calculated.");
        // Limits the warning to one per loss of the preset; the flag is cleared as soon as a
        // preset is present again.
        missingPresetReported = true;
        return;
    }
    missingPresetReported = false;
    // Timers advance before the permission check, so a static update that falls due now is used in
    // the same frame.
    CalculateTimers();
    if (CanRecastThisFrame()) CalculateFieldOfView();
}

bool MainFOVGeneratorBase::CanRecastThisFrame() {
    const QualityPreset* preset = currentQualityPreset.get();
    if (!fieldOfViewIsEnabled || !preset || !preset->GetPermissionToRaysGeneration()) return false;
    // The static check comes last because it consumes the pending request; asked earlier, it could
    // spend the request on a frame that another condition then refuses. Without a visible display,
    // a calculation runs only for a detector that is ready.
    if (ViewDisplayIsEnabled()) return GetPermissionFromStaticDraw();
    const ObjectDetectorBase* d = objectDetector.get();
    return d && d->readyForDetection;
}

void MainFOVGeneratorBase::CalculateTimers() {
    if (!fieldOfViewIsEnabled) return;
    const float dt = FrameDelta();
    if (isStatic) StaticTimer(dt);
    if (translucentDetection) TranslucentTimer(dt);
}

// ---- one calculation ----

void MainFOVGeneratorBase::RunCalculation(bool is2D) {
    // SetVariables must come before ResetVariables: it reads the spike count and maximum distances
    // of the previous calculation, which ResetVariables clears.
    SetVariables(is2D);
    ResetVariables();
    StartOfCalculationEvent.raise(dynamicRaysCount);
    caster.emplace();
    // The cache compares raw pointers, and an object remembered from an earlier calculation may be
    // gone by now.
    glassCacheObject = nullptr;
    // With fixAngleCorrection the loops run through index dynamicRaysCount, one ray more than the
    // count: 41 gives 42 rays, otherwise 41.
    const int last = fixAngleCorrection ? dynamicRaysCount : dynamicRaysCount - 1;
    // The main rays depend on nothing the calculation finds, so they are cast first, as one fan.
    mainDirections.clear();
    for (int k = 0; k <= last; ++k) mainDirections.push_back(FanDirection(RayAngle(k)));
    CastFan(mainDirections, viewingDistance, maskUnion, mainHits);
    for (int k = 0; k <= last; ++k) {
        // The current angle, direction and border are members because they describe the ray being
        // evaluated; they must be set before See runs for it.
        rayAngle = RayAngle(k);
        rayVector = mainDirections[static_cast<size_t>(k)];
        rayBorder = fieldBorderRate != 0.0f ? eng::normalized(rayVector) * fieldBorderRate : glm::vec3(0.0f);
        ++mainRaycastCount;
        See(k, mainHits[static_cast<size_t>(k)]);
    }
    caster.reset();
    // The filters work on the finished vertices, so they come after the last ray and before the
    // buffer is drawn.
    FilterDeleteSingleSpikes();
    FilterClearUnnecessaryTriangles();
    FilterZeroVectors();
    FilterDeleteEdgeSpikes();
    CompletionOfCalculation();
}

void MainFOVGeneratorBase::CastFan(std::span<const glm::vec3> directions, float maxDistance, eng::LayerMask mask,
                                   std::vector<std::optional<ConeHit>>& hits) const {
    // Each slot is overwritten, so no hit of an earlier fan survives; a ray that meets nothing
    // leaves an empty optional.
    hits.resize(directions.size());
    for (size_t i = 0; i < directions.size(); ++i) hits[i] = Cast(viewOrigin, directions[i], maxDistance, mask);
}

// Needs a current quality preset, which it dereferences unchecked; lateUpdate makes sure of one
// first.
void MainFOVGeneratorBase::SetVariables(bool) {
    // Enough spikes in the previous calculation switch double accuracy on and restart its hold
    // time, which ResetVariables counts down.
    if (foundSpikesCount >= doubleAccuracySpikesCounts) {
        doubleAccuracyIsOn = true;
        doubleAccuracyOffDelay = 1.0f;
    }
    QualityPreset& preset = *currentQualityPreset;
    const QualityPreset::RaysBudget budget =
        preset.CalculateDynamicRaycastsCount(GetAverangeMaxDistance(), doubleAccuracyIsOn);
    // The count is bounded before it becomes an integer, so no density can overflow it.
    float rays = static_cast<float>(budget.rays);
    if (proportionalRaycastsNumToSeeDistance) rays = std::trunc(proportionalRayDensity * rays);
    // The negated test also catches NaN. At least two rays keep the divisor of dynamicAngle at one
    // or more.
    if (!(rays >= 2.0f)) rays = 2.0f;
    dynamicRaysCount = static_cast<int>(std::min(rays, static_cast<float>(kMaxRaysCount)));
    dynamicSpikeRaysCount = budget.subRays;
    objectsTracking = budget.tracking && ViewDisplayIsEnabled();

    // The rays enclose one gap fewer than their number: 80 degrees with 41 rays gives steps of 2
    // degrees.
    dynamicAngle = fieldAngle / static_cast<float>(dynamicRaysCount - 1);
    // Reduces the turn to its remainder within one step, from 0 up to but not including
    // dynamicAngle: a turn of -5 with steps of 2 gives 1.
    degreeRate = std::fmod(std::fabs(FanTurn()), dynamicAngle);
    const eng::Transform& vp = ViewPoint();
    viewOrigin = vp.position();
    worldToView = vp.worldToLocalMatrix();
    PrepareFan();

    // Leaves room for vertices beyond the main rays: 41 rays with a reserve factor of 2 give 87
    // entries. The buffer is rebuilt, and forceCreate passed to the display, only when this length
    // changes.
    const size_t length = static_cast<size_t>(rayNumberReserveFactor * static_cast<float>(dynamicRaysCount)) + 5;
    forceCreate = fieldOfViewPoints.size() != length;
    if (forceCreate) fieldOfViewPoints.assign(length, glm::vec3(0.0f));
}

void MainFOVGeneratorBase::ResetVariables() {
    rayCount = 0;
    lastDistance = 0.0f;
    mainRaycastCount = 0;
    lastSpike = glm::vec3(0.0f);
    // The hold time runs down per calculation, not per frame. Set to 1 with a frame delta of 0.25,
    // it reaches 0 in the fourth calculation, counting the one that set it. Double accuracy then
    // ends only if the previous calculation found no spikes at all, so the count must be read
    // before it is zeroed below.
    if (doubleAccuracyOffDelay > 0.0f) doubleAccuracyOffDelay -= FrameDelta();
    if (foundSpikesCount == 0 && doubleAccuracyOffDelay <= 0.0f) doubleAccuracyIsOn = false;
    foundSpikesCount = 0;
    isFindGlass = false;
    isFindGlassOnFrame = false;
    mainViewPoints.clear();
    maxDistances.clear();
}

// The event comes last, so its listeners find the filtered buffer and the updated static state.
void MainFOVGeneratorBase::CompletionOfCalculation() {
    if (isStatic) CheckUnchangingOfField();
    if (viewDisplay) viewDisplay->DrawMesh(fieldOfViewPoints, forceCreate);
    EndOfCalculationEvent.raise();
}

// Averages the distances left by the previous calculation, or returns the viewing distance when
// there are none. With TrackingOfLongBeams only the longest fifth counts, but at least five: 41
// entries use 8, 10 entries use 5. Sorting works on a copy, so maxDistances keeps its order.
float MainFOVGeneratorBase::GetAverangeMaxDistance() {
    if (maxDistances.empty()) return viewingDistance;
    sortScratch.assign(maxDistances.begin(), maxDistances.end());
    size_t count = sortScratch.size();
    const QualityPreset* preset = currentQualityPreset.get();
    if (preset && preset->TrackingOfLongBeams && count > 5) {
        // Only the longest entries count; which of them comes first does not matter.
        count = static_cast<size_t>(std::max(0.2f * static_cast<float>(count), 5.0f));
        std::nth_element(sortScratch.begin(), sortScratch.begin() + static_cast<std::ptrdiff_t>(count - 1),
                         sortScratch.end(), std::greater<float>());
    }
    float sum = 0.0f;
    for (size_t i = 0; i < count; ++i) sum += sortScratch[i];
    return sum / static_cast<float>(count);
}

// ---- static mode ----

void MainFOVGeneratorBase::CountRaysLenght(float length) {
    if (isStatic) raysLenghtSum += length;
}

// Compares the summed ray lengths of two successive calculations. With staticAccuracy 0.1, sums of
// 400 and 400.05 count as unchanged. In static mode a difference above the limit ends that mode;
// otherwise the result only lets StaticTimer begin its delay.
void MainFOVGeneratorBase::CheckUnchangingOfField() {
    const float diff = std::fabs(raysLenghtSum - raysLenghtStartSum);
    if (!currentStaticStatus)
        raycastLenghtSumUnchanged = diff < staticAccuracy;
    else if (diff > staticAccuracy)
        currentStaticStatus = false;
    raysLenghtStartSum = raysLenghtSum;
    raysLenghtSum = 0.0f;
}

// Moves between three states: in static mode it requests a recast every staticUpdate seconds; with
// an unchanged field it counts up to staticDelay and then enters static mode; with a changing
// field it resets the delay.
void MainFOVGeneratorBase::StaticTimer(float dt) {
    if (currentStaticStatus) {
        staticUpdateTimer -= dt;
        if (staticUpdateTimer <= 0.0f) {
            staticUpdateTimer = staticUpdate;
            readyForRaycastsInStatic = true;
        }
    } else if (raycastLenghtSumUnchanged) {
        delayForEnableStaticTimer += dt;
        if (delayForEnableStaticTimer >= staticDelay) {
            currentStaticStatus = true;
            // Cleared on entry, so after static mode ends a fresh comparison must find the field
            // unchanged before the delay counts again.
            raycastLenghtSumUnchanged = false;
            staticUpdateTimer = staticUpdate;
        }
    } else {
        // The random head start keeps cones that settle together from all turning static at once.
        // With staticDelay 0.5 it is at most 0.05, leaving at least 0.45 seconds to wait.
        delayForEnableStaticTimer = eng::Random::instance().range(0.0f, 0.1f * staticDelay);
    }
}

// Outside static mode it always agrees. In static mode each request, from the timer or a changed
// setting, pays for one calculation.
bool MainFOVGeneratorBase::GetPermissionFromStaticDraw() {
    if (!isStatic || !currentStaticStatus) return true;
    if (!readyForRaycastsInStatic) return false;
    readyForRaycastsInStatic = false;
    return true;
}

// ---- glass checks ----

void MainFOVGeneratorBase::TranslucentTimer(float dt) {
    if (translucentCheckTimer <= 0.0f) {
        readyForTranslucentCheck = true;
        // Varies each interval by up to 5 percent: a period of 0.2 becomes 0.19 to 0.21 seconds.
        translucentCheckTimer = eng::Random::instance().range(0.95f, 1.05f) * translucentCheckPeriod;
    } else {
        translucentCheckTimer -= dt;
    }
}

// Decides at the end of one calculation whether the next one looks for glass. While glass is being
// found, checking continues every time; otherwise only the timer triggers a single trial.
void MainFOVGeneratorBase::FindOutAreThereTranslucentObjects() {
    translucentCheckIsGoingOn = isFindGlassOnFrame || readyForTranslucentCheck;
    readyForTranslucentCheck = false;
}

TranslucentObject* MainFOVGeneratorBase::GlassOf(eng::Object* obj) {
    if (!obj) return nullptr;
    // A missing component is remembered as well, so a row of rays on a plain wall costs one
    // lookup.
    if (obj != glassCacheObject) {
        glassCacheObject = obj;
        glassCacheValue = obj->getComponent<TranslucentObject>();
    }
    return glassCacheValue;
}

// Returns null for anything to be treated as solid, including glass with a rate of 0. The flag and
// tag tests come first to spare the component lookup.
TranslucentObject* MainFOVGeneratorBase::CheckTranslucencyOfObject(const ConeHit& hit) {
    if (!translucentDetection || !translucentCheckIsGoingOn || !hit.object) return nullptr;
    if (!CheckTranslucencyByTag(*hit.object)) return nullptr;
    TranslucentObject* glass = GlassOf(hit.object);
    return glass && glass->TranslucentRate() > 0.0f ? glass : nullptr;
}

} // namespace game
