/*
 * Turns the ray hits of a check into targets entering and leaving the view, and over the following
 * frames into a detection value and spotted targets. A check runs from ResetVariables through
 * CheckThatItIsObject to EndOfCheck, which drops targets without a hit and works out the detection
 * speeds. update then applies those speeds each frame until the next check replaces them.
 * Human-like targets share one detection value, while item-like targets have one each in
 * spottedItems. Derived detectors supply the rays and the glass samples.
 */
#include "game/fov/ObjectDetectorBase.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Loop.h"
#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "game/fov/DetectableObject.h"
#include "game/fov/MainFOVGeneratorBase.h"
#include "game/fov/QualityPreset.h"

namespace game {

const char* toString(ObjectDetectorBase::DetectionState state) {
    switch (state) {
        case ObjectDetectorBase::DetectionState::NoOne: return "NoOne";
        case ObjectDetectorBase::DetectionState::InTheFieldOfView: return "InTheFieldOfView";
        case ObjectDetectorBase::DetectionState::IsSpotted: return "IsSpotted";
    }
    return "?";
}

// ---- records ----

ObjectDetectorBase::DetectedObject::DetectedObject(DetectableObject& target) : object(target) {}

void ObjectDetectorBase::DetectedObject::AddTranslucentRate(float rate) {
    translucentRate += rate;
    translucentRaysCount += 1.0f;
}

// Turns the sum into a mean in place, so it has to run once per check, after the last sample; a
// second run would divide again. ResetTranslucentRate opens the next round. Without samples the
// rate stays 0.
void ObjectDetectorBase::DetectedObject::CalculateFinalValue() {
    if (translucentRaysCount > 0.0f) translucentRate /= translucentRaysCount;
}

void ObjectDetectorBase::DetectedObject::ResetTranslucentRate() {
    translucentRate = 0.0f;
    translucentRaysCount = 0.0f;
}

ObjectDetectorBase::SpottedItem::SpottedItem(DetectableObject& target, const ObjectDetectorBase& owner)
    : Object(target), parent(&owner) {}

// Rises while the item is in view, holds for the owner's fadeDelay once it has left, then fades.
// With fadeDelay 2 and fadingSpeed 0.5 a full value lasts two seconds and is gone after two more.
// False tells Timers to erase the item.
bool ObjectDetectorBase::SpottedItem::Update(float dt) {
    if (InFieldOfView) {
        DetectionValue = std::min(DetectionValue + dt * CurrentAddSpotValue, 1.0f);
        FadeDelayTimer = parent->fadeDelay;
    } else if (FadeDelayTimer > 0.0f) {
        FadeDelayTimer -= dt;
    } else {
        DetectionValue = std::max(DetectionValue - parent->fadingSpeed * dt, 0.0f);
    }
    return DetectionValue > 0.0f;
}

// ---- properties ----

ObjectDetectorBase::ObjectDetectorBase() = default;
ObjectDetectorBase::~ObjectDetectorBase() = default;

float ObjectDetectorBase::ChecksPeriod() const {
    return detectorType == DetectorType::Simple ? simpleChecksPeriod : checksPeriod;
}

// Writes the periods of both detector types, so the value survives a switch of type.
void ObjectDetectorBase::SetChecksPeriod(float value) { checksPeriod = simpleChecksPeriod = std::clamp(value, 0.0f, 1.0f); }

float ObjectDetectorBase::ChecksPeriodOnAlarm() const {
    return detectorType == DetectorType::Simple ? simpleChecksPeriodOnAlarm : checksPeriodOnAlarm;
}

void ObjectDetectorBase::SetChecksPeriodOnAlarm(float value) {
    checksPeriodOnAlarm = simpleChecksPeriodOnAlarm = std::clamp(value, 0.0f, 1.0f);
}

void ObjectDetectorBase::SetDeadZone(int value) { deadZone = std::clamp(value, 0, 10); }

void ObjectDetectorBase::SetThisDetectorType(DetectorType value) {
    // Compared with the mode in force too: the last type starts as Simple, which must not swallow a
    // write of Simple over a designer-set SeparateLayers.
    if (value == lastType && value == detectorType) return;
    // The new type has to be stored before EventsSubscription, which chooses its handlers by it.
    // Both unsubscribe calls come first and cover either type, so no handler is added twice.
    lastType = detectorType = value;
    EventsUnsubscribe();
    ChildEventsUnsubscribe();
    EventsSubscription();
}

void ObjectDetectorBase::SetDetectionSpeed(float value) { detectionSpeed = std::clamp(value, 0.0f, 10.0f); }
void ObjectDetectorBase::SetFadeDelay(float value) { fadeDelay = std::clamp(value, 0.0f, 60.0f); }
void ObjectDetectorBase::SetFadingSpeed(float value) { fadingSpeed = std::clamp(value, 0.0f, 10.0f); }
void ObjectDetectorBase::SetSpeedMultiplicatorInterval(float value) {
    speedMultiplicatorInterval = std::clamp(value, 0.0f, 10.0f);
}
void ObjectDetectorBase::SetAlwaysInstantDetection(bool value) { alwaysInstantDetection = value; }

void ObjectDetectorBase::ValidateDesignerValues() {
    const bool wasInstant = editorFlag;
    // Passing each field through its setter clamps values written directly to it. For the periods,
    // the value of the active type is also copied to the other type.
    SetChecksPeriod(ChecksPeriod());
    SetChecksPeriodOnAlarm(ChecksPeriodOnAlarm());
    SetDeadZone(deadZone);
    SetThisDetectorType(detectorType);
    SetDetectionSpeed(detectionSpeed);
    SetFadeDelay(fadeDelay);
    SetFadingSpeed(fadingSpeed);
    SetSpeedMultiplicatorInterval(speedMultiplicatorInterval);
    SetAlwaysInstantDetection(alwaysInstantDetection);
    // Acts only on the change from off to on, which editorFlag remembers from the previous call.
    // Later edits of detectionSpeed are therefore kept while the option stays on.
    if (alwaysInstantDetection && !wasInstant) detectionSpeed = 10.0f;
    editorFlag = alwaysInstantDetection;
}

// ---- lifecycle ----

void ObjectDetectorBase::awake() {
    for (QualityPreset* p : object().getComponents<QualityPreset>()) presets.emplace_back(*p);
    // Marks the current type as applied, so a later SetThisDetectorType with the same value does
    // not subscribe again.
    lastType = detectorType;
    editorFlag = alwaysInstantDetection;
    AttachToGenerator();
    isEnabled = true;
}

void ObjectDetectorBase::start() {
    // A generator added after the detector is found here.
    if (!attached) AttachToGenerator();
}

// attached stays false without a generator, which lets start try once more; once it is true, start
// does not subscribe a second time.
void ObjectDetectorBase::AttachToGenerator() {
    parentGenerator = getComponent<MainFOVGeneratorBase>();
    if (!parentGenerator) return;
    EventsSubscription();
    attached = true;
}

void ObjectDetectorBase::onDestroy() {
    // Targets can outlive the detector, so its handlers are taken off them here. They get no leave
    // notification; listeners learn of the end through DestroyEvent.
    for (const auto& entry : detectedObjects) {
        if (DetectableObject* t = entry->Object()) {
            t->DestroyEvent.remove(this, &ObjectDetectorBase::ObjectLeaveFieldOfView);
            t->ObjectBecameInvisibleEvent.remove(this, &ObjectDetectorBase::ObjectLeaveFieldOfView);
        }
    }
    EventsUnsubscribe();
    ChildEventsUnsubscribe();
    DestroyEvent.raise(*this);
}

// ---- attaching to the generator ----

void ObjectDetectorBase::EventsSubscription() {
    MainFOVGeneratorBase* gen = parentGenerator.get();
    if (!gen) return;
    // Simple mode needs both events because the generator's own hits arrive between them. In the
    // other mode the rays are cast after the calculation, so its end is enough.
    if (detectorType == DetectorType::Simple) {
        gen->StartOfCalculationEvent.add(this, &ObjectDetectorBase::StartSimpleCalculation);
        gen->EndOfCalculationEvent.add(this, &ObjectDetectorBase::EndOfCheck);
    } else {
        gen->EndOfCalculationEvent.add(this, &ObjectDetectorBase::OnEndOfCalculation);
    }
}

// Removes the handlers of both modes, since detectorType may already hold the new one.
void ObjectDetectorBase::EventsUnsubscribe() {
    MainFOVGeneratorBase* gen = parentGenerator.get();
    if (!gen) return;
    gen->StartOfCalculationEvent.remove(this, &ObjectDetectorBase::StartSimpleCalculation);
    gen->EndOfCalculationEvent.remove(this, &ObjectDetectorBase::EndOfCheck);
    gen->EndOfCalculationEvent.remove(this, &ObjectDetectorBase::OnEndOfCalculation);
}

void ObjectDetectorBase::OnEndOfCalculation() { GenerateOwnRaycasts(); }

void ObjectDetectorBase::StartSimpleCalculation(int raysCount) {
    if (MainFOVGeneratorBase* gen = parentGenerator.get()) unionMask = gen->MaskWall();
    CalculateDeathZone(raysCount);
    ResetVariables();
}

void ObjectDetectorBase::ResetVariables() {
    tempDetectedObjects.clear();
    for (const auto& entry : detectedObjects) entry->ResetTranslucentRate();
}

void ObjectDetectorBase::CalculateDeathZone(int raysCount) {
    if (deadZone <= 0) {
        currentDeathZone = 0;
    } else {
        // deadZone is a percentage of the rays, split over both edges: 10 with 200 rays ignores 10
        // on each side. One percent of 100 rays gives 0.5, and the minimum of 1 makes sure that a
        // nonzero setting ignores at least one ray per side.
        const float n = static_cast<float>(raysCount) / (200.0f / static_cast<float>(deadZone));
        currentDeathZone = std::max(1, eng::roundToInt32(n));
    }
    maxRaysCount = raysCount;
}

bool ObjectDetectorBase::CheckDeathZone(int rayNum, int raysCount) const {
    // Both ends are inclusive: 100 rays with a zone of 5 accept 5 to 94.
    return currentDeathZone <= rayNum && rayNum <= raysCount - 1 - currentDeathZone;
}

bool ObjectDetectorBase::CheckObjectByTag(const eng::Object& obj) const {
    // An empty tag list lets every object pass.
    if (objectsTags.empty()) return true;
    return std::find(objectsTags.begin(), objectsTags.end(), obj.tag()) != objectsTags.end();
}

void ObjectDetectorBase::CheckThatItIsObject(int rayNum, const ConeHit& hit, bool isAdditional) {
    if (!isEnabled || !CheckDeathZone(rayNum, maxRaysCount) || !hit.object) return;
    if (!CheckObjectByTag(*hit.object)) return;
    DetectableObject* target = hit.object->getComponent<DetectableObject>();
    if (!target) return;
    // The reference outlives the call because detectedObjects shares ownership of the entry.
    DetectedObject& entry = ObjectEnterFieldOfView(*target, hit.point);
    TranslucentChecking(entry, hit.point, isAdditional);
}

// ---- entering and leaving ----

std::shared_ptr<ObjectDetectorBase::DetectedObject> ObjectDetectorBase::FindDetected(
    const DetectableObject& target) const {
    for (const auto& entry : detectedObjects)
        if (entry->Object() == &target) return entry;
    return nullptr;
}

ObjectDetectorBase::DetectedObject& ObjectDetectorBase::ObjectEnterFieldOfView(DetectableObject& target,
                                                                               const glm::vec3& hitPoint) {
    std::shared_ptr<DetectedObject> entry = FindDetected(target);
    if (entry) {
        // Later hits in the same check overwrite the point, so the distance used for detection is
        // that of the last ray to hit the target.
        entry->HitPoint = hitPoint;
    } else {
        // The target and the listeners are told before the entry is stored, so a handler that
        // looks at detectedObjects does not find the target there yet.
        target.ObjectEnterFieldOfView(*this);
        target.DestroyEvent.add(this, &ObjectDetectorBase::ObjectLeaveFieldOfView);
        target.ObjectBecameInvisibleEvent.add(this, &ObjectDetectorBase::ObjectLeaveFieldOfView);
        ObjectIsInTheFieldOfViewEvent.raise(*this, target);
        entry = std::make_shared<DetectedObject>(target);
        entry->HitPoint = hitPoint;
        detectedObjects.push_back(entry);
        if (MinLimitLOD > 0)
            for (const auto& p : presets)
                if (p) p->SetMinLOD(MinLimitLOD);
        UpdateStates();
    }
    // Added for each hit, so a target can appear several times; EndOfCheck only asks whether it
    // appears at all.
    tempDetectedObjects.emplace_back(target);
    return *entry;
}

void ObjectDetectorBase::ObjectLeaveFieldOfView(DetectableObject& target) {
    // A destroyed target is left alone here; DropDestroyedTargets removes its entry on a later
    // frame.
    if (target.destroyed()) return;
    target.ObjectLeaveFieldOfView(*this);
    ObjectIsOutOfViewEvent.raise(*this, target);
    target.DestroyEvent.remove(this, &ObjectDetectorBase::ObjectLeaveFieldOfView);
    target.ObjectBecameInvisibleEvent.remove(this, &ObjectDetectorBase::ObjectLeaveFieldOfView);
    std::erase_if(detectedObjects, [&](const auto& e) { return e->Object() == &target; });
    // The item is not erased on leaving. Clearing the flag starts its fade delay in
    // SpottedItem::Update.
    if (target.ThisDetectableType() == DetectableObject::DetectableType::ItemLike)
        if (SpottedItem* item = FindSpottedItem(target)) item->InFieldOfView = false;
    // The raised LOD limit is lifted only when the last target has left the view.
    if (detectedObjects.empty())
        for (const auto& p : presets)
            if (p) p->SetMinLOD(0);
    UpdateStates();
}

void ObjectDetectorBase::EndOfCheck() {
    // Leaving targets are collected first because ObjectLeaveFieldOfView erases from
    // detectedObjects, which would break the loop over it. Handles are used because a leave
    // handler may destroy another target in the list.
    std::vector<eng::Handle<DetectableObject>> gone;
    for (const auto& entry : detectedObjects) {
        DetectableObject* t = entry->Object();
        if (!t) continue;
        const bool hit = std::any_of(tempDetectedObjects.begin(), tempDetectedObjects.end(),
                                     [&](const auto& h) { return h.get() == t; });
        if (!hit) gone.emplace_back(*t);
    }
    for (const auto& h : gone)
        if (DetectableObject* t = h.get()) ObjectLeaveFieldOfView(*t);
    // The rates have to be averaged before CheckObjectsSpotting, which multiplies the speeds by
    // them.
    for (const auto& entry : detectedObjects) entry->CalculateFinalValue();
    CheckObjectsSpotting();
    const float period = detectedObjects.empty() ? ChecksPeriod() : ChecksPeriodOnAlarm();
    // Five percent of spread either way: a period of 0.2 gives a delay between 0.19 and 0.21, so
    // detectors with equal periods do not keep checking on the same frame.
    detectionDelay = eng::Random::instance().range(0.95f * period, 1.05f * period);
    readyForDetection = false;
}

// ---- detection speed and value ----

float ObjectDetectorBase::ViewingDistance() const {
    const MainFOVGeneratorBase* gen = parentGenerator.get();
    return gen ? gen->ViewingDistance() : 0.0f;
}

float ObjectDetectorBase::DistanceTo(const glm::vec3& point) const {
    return glm::length(point - transform().position());
}

// The pointer leads into spottedItems and should be used before that list changes again.
ObjectDetectorBase::SpottedItem* ObjectDetectorBase::FindSpottedItem(const DetectableObject& target) {
    for (SpottedItem& item : spottedItems)
        if (item.Object.get() == &target) return &item;
    return nullptr;
}

void ObjectDetectorBase::CheckObjectsSpotting() {
    tempHumanLikeObjects.clear();
    tempItemLikeObjects.clear();
    float accumulator = 0.0f;
    for (const auto& entry : detectedObjects) {
        DetectableObject* t = entry->Object();
        if (!t) continue;
        const float speed = CalculateDetectionSpeedForObject(*entry);
        if (!t->CheckVisibility(*this)) continue;
        if (t->ThisDetectableType() == DetectableObject::DetectableType::HumanLike) {
            tempHumanLikeObjects.push_back(entry);
            // Human-like targets feed one shared speed: 0.3 and 0.5 give 0.8 with
            // MultipleDetection and 0.5 without it.
            accumulator = MultipleDetection ? accumulator + speed : std::max(accumulator, speed);
        } else {
            tempItemLikeObjects.push_back(entry);
            SpottedItem* item = FindSpottedItem(*t);
            if (item)
                item->InFieldOfView = true;
            else
                item = &spottedItems.emplace_back(*t, *this);
            item->CurrentAddSpotValue = speed;
        }
    }
    currentAddSpotValue = std::max(accumulator, 0.0f);
}

// The entry's target must still exist, as it is dereferenced without a test; CheckObjectsSpotting
// makes sure of that.
float ObjectDetectorBase::CalculateDetectionSpeedForObject(const DetectedObject& entry) const {
    float speed = detectionSpeed;
    // The speed grows with the time the detection has lasted: an interval of 5 and a
    // multiplicatorTime of 10 triple it.
    if (speedMultiplicatorInterval > 0.0f) speed *= 1.0f + multiplicatorTime / speedMultiplicatorInterval;
    const float rate = entry.TranslucentRate();
    // A rate of 0 is what an entry without samples has, so it must not scale the speed down to
    // nothing.
    if (rate > 0.0f && rate < 1.0f) speed *= rate;
    return entry.Object()->GetDetectionRate(speed, DistanceTo(entry.HitPoint), ViewingDistance(),
                                            {IgnoreLights, IgnoreShadows});
}

float ObjectDetectorBase::FrameDt() const {
    return UnscaledTimer ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
}

void ObjectDetectorBase::SetDetectionValue(float value, bool useAddedDelay) {
    // Passes the difference on, so setting 0.8 from 0.3 adds 0.5 and goes through the same
    // clamping and change event as normal detection.
    ChangeDetectionValue(value - detectionValue, FrameDt());
    if (useAddedDelay) fadeDelayTimer = fadeDelay;
}

void ObjectDetectorBase::ChangeDetectionValue(float additionValue, float dt) {
    // At a limit a further push in the same direction changes nothing, so no event is raised for
    // it.
    if ((additionValue > 0.0f && detectionValue < 1.0f) || (additionValue < 0.0f && detectionValue > 0.0f)) {
        detectionValue = std::clamp(detectionValue + additionValue, 0.0f, 1.0f);
        if (!DisableIndicationOnTheField) DetectionValueChangedEvent.raise(detectionValue);
    }
    // Kept outside the test above so that the time also runs down while the value rests at 0.
    if (detectionValue > 0.0f && speedMultiplicatorInterval > 0.0f)
        multiplicatorTime += dt;
    else
        multiplicatorTime = std::max(multiplicatorTime - dt, 0.0f);
}

// ---- per frame ----

void ObjectDetectorBase::update() {
    if (!isEnabled) return;
    // Timers comes first, so the spotting tests below see this frame's detection value.
    Timers(FrameDt());
    if (alwaysInstantDetection)
        InstantDetectionObjects();
    else
        UpdateSpottedObjects();
}

void ObjectDetectorBase::Timers(float dt) {
    if (detectionDelay > 0.0f) detectionDelay -= dt;
    if (detectionDelay <= 0.0f) readyForDetection = true;
    // The speed from the last check is applied every frame until the next one. When it drops to 0
    // the value first holds for fadeDelay and then fades.
    if (currentAddSpotValue > 0.0f) {
        ChangeDetectionValue(currentAddSpotValue * dt, dt);
        fadeDelayTimer = fadeDelay;
    } else if (fadeDelayTimer > 0.0f) {
        fadeDelayTimer -= dt;
    } else {
        ChangeDetectionValue(-fadingSpeed * dt, dt);
    }
    // Runs backwards so that erasing does not shift items still to be visited. A destroyed target
    // is tested first and is not updated.
    for (size_t i = spottedItems.size(); i-- > 0;)
        if (!spottedItems[i].Object || !spottedItems[i].Update(dt)) spottedItems.erase(spottedItems.begin() + i);
}

void ObjectDetectorBase::DropDestroyedTargets() {
    // A destroyed target cannot end its spotting; it is dropped silently so the state can move on.
    auto dead = [](const auto& h) { return !h; };
    auto deadEntry = [](const auto& e) { return !e->Object(); };
    // The total size tells whether a spotted target was dropped; only then are the states worked
    // out again.
    const size_t before = spottedObjects.size() + spottedHumans.size();
    std::erase_if(spottedObjects, dead);
    std::erase_if(spottedHumans, dead);
    std::erase_if(tempHumanLikeObjects, deadEntry);
    std::erase_if(tempItemLikeObjects, deadEntry);
    std::erase_if(detectedObjects, deadEntry);
    if (spottedObjects.size() + spottedHumans.size() != before) UpdateStates();
}

void ObjectDetectorBase::UpdateSpottedObjects() {
    DropDestroyedTargets();
    tempSpottedObjects.clear();
    // Copies: spotting handlers may change the lists.
    const auto humans = tempHumanLikeObjects;
    for (const auto& entry : humans) {
        DetectableObject* t = entry->Object();
        // The shared value has to be full before a human-like target is spotted, and its own
        // multiplier must be above zero.
        if (t && detectionValue >= 1.0f && t->DetectionMultiplier() > 0.0f && t->CheckVisibility(*this)) {
            ObjectWasSpotted(*t);
            tempSpottedObjects.emplace_back(*t);
        }
    }
    const auto items = tempItemLikeObjects;
    for (const auto& entry : items) {
        DetectableObject* t = entry->Object();
        if (!t) continue;
        SpottedItem* item = FindSpottedItem(*t);
        // Timers may have erased the item when its value reached 0, while the list from the last
        // check still names its target.
        if (!item) item = &spottedItems.emplace_back(*t, *this);
        // The spotting range grows with the item's own value: 0.5 at viewing distance 20 spots
        // items up to 10 away, and a full value covers the whole distance.
        if (item->DetectionValue * ViewingDistance() >= DistanceTo(entry->HitPoint) && t->CheckVisibility(*this)) {
            ObjectWasSpotted(*t);
            tempSpottedObjects.emplace_back(*t);
        }
    }
    EndUncollectedSpottings();
}

void ObjectDetectorBase::InstantDetectionObjects() {
    DropDestroyedTargets();
    tempSpottedObjects.clear();
    // Reads the targets in view directly; detection values and distances play no part in this
    // mode. The copy guards the loop against handlers that change the list.
    const auto entries = detectedObjects;
    for (const auto& entry : entries) {
        DetectableObject* t = entry->Object();
        if (t && t->CheckVisibility(*this)) {
            ObjectWasSpotted(*t);
            tempSpottedObjects.emplace_back(*t);
        }
    }
    EndUncollectedSpottings();
}

// tempSpottedObjects must hold this frame's result by now; a spotted target missing from it has
// its spotting ended. The copy is needed because EndSpotted erases from spottedObjects.
void ObjectDetectorBase::EndUncollectedSpottings() {
    const auto spotted = spottedObjects;
    for (size_t i = spotted.size(); i-- > 0;) {
        DetectableObject* t = spotted[i].get();
        if (!t) continue;
        const bool collected = std::any_of(tempSpottedObjects.begin(), tempSpottedObjects.end(),
                                           [&](const auto& h) { return h.get() == t; });
        if (!collected) EndSpotted(*t);
    }
}

void ObjectDetectorBase::ObjectWasSpotted(DetectableObject& target) {
    const bool known = std::any_of(spottedObjects.begin(), spottedObjects.end(),
                                   [&](const auto& h) { return h.get() == &target; });
    // This is called every frame while the target qualifies, but the notifications go out only
    // when the spotting begins.
    if (known) return;
    target.ObjectIsSpotted(*this);
    ObjectSpottedEvent.raise(*this, target);
    spottedObjects.emplace_back(target);
    if (target.ThisDetectableType() == DetectableObject::DetectableType::HumanLike) spottedHumans.emplace_back(target);
    UpdateStates();
}

void ObjectDetectorBase::EndSpotted(DetectableObject& target) {
    if (target.destroyed()) return;
    target.ObjectIsNoLongerSpotted(*this);
    ObjectIsNoLongerSpottedEvent.raise(*this, target);
    std::erase_if(spottedObjects, [&](const auto& h) { return h.get() == &target; });
    auto human = std::find_if(spottedHumans.begin(), spottedHumans.end(),
                              [&](const auto& h) { return h.get() == &target; });
    // Membership in spottedHumans decides which temporary list to clean, so the list is chosen
    // before the erase makes the iterator invalid.
    auto& temps = human != spottedHumans.end() ? tempHumanLikeObjects : tempItemLikeObjects;
    if (human != spottedHumans.end()) spottedHumans.erase(human);
    for (size_t i = temps.size(); i-- > 0;) {
        if (temps[i]->Object() == &target) {
            temps.erase(temps.begin() + i);
            break;
        }
    }
    UpdateStates();
}

void ObjectDetectorBase::UpdateStates() {
    auto holds = [&](DetectableObject::DetectableType type) {
        return std::any_of(detectedObjects.begin(), detectedObjects.end(), [&](const auto& e) {
            const DetectableObject* t = e->Object();
            return t && t->ThisDetectableType() == type;
        });
    };
    // The strongest state wins: a spotted human-like target outranks one that is merely in view.
    if (!spottedHumans.empty())
        stateHumanLikeObjects = DetectionState::IsSpotted;
    else if (holds(DetectableObject::DetectableType::HumanLike))
        stateHumanLikeObjects = DetectionState::InTheFieldOfView;
    else
        stateHumanLikeObjects = DetectionState::NoOne;
    if (!spottedItems.empty())
        stateItemLikeObjects = DetectionState::IsSpotted;
    else if (holds(DetectableObject::DetectableType::ItemLike))
        stateItemLikeObjects = DetectionState::InTheFieldOfView;
    else
        stateItemLikeObjects = DetectionState::NoOne;
}

// ---- switching ----

void ObjectDetectorBase::EnableDetector() { isEnabled = true; }

void ObjectDetectorBase::DisableDetector(bool withResetTimers) {
    // Cleared first, so that hits arriving from the generator are ignored from here on. The event
    // subscriptions stay, which is why EnableDetector only has to set the flag.
    isEnabled = false;
    // The loops use copies because both end methods erase from the lists they walk. Targets leave
    // the view before their spotting ends.
    const auto entries = detectedObjects;
    for (size_t i = entries.size(); i-- > 0;)
        if (DetectableObject* t = entries[i]->Object()) ObjectLeaveFieldOfView(*t);
    const auto spotted = spottedObjects;
    for (size_t i = spotted.size(); i-- > 0;)
        if (DetectableObject* t = spotted[i].get()) EndSpotted(*t);
    if (!withResetTimers) return;
    detectionDelay = 0.0f;
    detectionValue = 0.0f;
    multiplicatorTime = 0.0f;
    fadeDelayTimer = 0.0f;
    currentAddSpotValue = 0.01f;
    spottedItems.clear();
    // Runs again because the state of item-like targets depends on spottedItems, which has just
    // been emptied.
    UpdateStates();
}

} // namespace game
