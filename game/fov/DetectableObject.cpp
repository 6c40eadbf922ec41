/*
 * Tracks which detectors have a target in view and which have spotted it, and works out how fast
 * it is being detected. Detectors report through the enter, leave, spotted and no-longer-spotted
 * calls, which maintain two handle lists; UpdateState derives the target's state from those lists.
 * The links record which handlers the target has left in each detector's destroy event, so that
 * onDestroy can take them out again. Light, shadow and the multiplier are set separately and come
 * together in GetDetectionRate.
 */
#include "game/fov/DetectableObject.h"
#include "engine/data/ComponentRegistry.h"

#include <algorithm>

#include "game/fov/ObjectDetectorBase.h"


namespace game {

ENG_REGISTER_COMPONENT(DetectableObject);

// Zone distances are fractions of the detector's maximum distance, hence the limit to 0 to 1.
void DetectionZone::SetZoneDistance(float value) { zoneDistance = std::clamp(value, 0.0f, 1.0f); }

namespace {
bool contains(const std::vector<eng::Handle<ObjectDetectorBase>>& list, const ObjectDetectorBase& d) {
    return std::any_of(list.begin(), list.end(), [&](const auto& h) { return h.get() == &d; });
}
void removeFrom(std::vector<eng::Handle<ObjectDetectorBase>>& list, const ObjectDetectorBase& d) {
    // Handles of destroyed detectors are dropped along the way, so they cannot keep a list from
    // becoming empty.
    std::erase_if(list, [&](const auto& h) { return !h || h.get() == &d; });
}
} // namespace

void AddDetectorHelper::AddDetector(std::vector<eng::Handle<ObjectDetectorBase>>& list,
                                    ObjectDetectorBase& newDetector) {
    if (!contains(list, newDetector)) list.emplace_back(newDetector);
}

const char* toString(DetectableObject::DetectableType type) {
    return type == DetectableObject::DetectableType::HumanLike ? "HumanLike" : "ItemLike";
}

const char* toString(DetectableObject::DetectionState state) {
    switch (state) {
        case DetectableObject::DetectionState::Unseen: return "Unseen";
        case DetectableObject::DetectionState::InTheFieldOfView: return "InTheFieldOfView";
        case DetectableObject::DetectionState::IsSpotted: return "IsSpotted";
    }
    return "?";
}

// ---- game code ----

void DetectableObject::SetIsInvisible(bool value) {
    // The events mark changes only; setting the same value again raises nothing.
    if (value == isInvisible) return;
    isInvisible = value;
    (value ? ObjectBecameInvisibleEvent : ObjectBecameVisibleEvent).raise(*this);
}

void DetectableObject::ChangeDetectionRate(float multiplier) { detectionMultiplier = std::max(multiplier, 0.0f); }

void DetectableObject::EnterShadow(float multiplier) {
    // Scales the default rate, not the current one, so repeated calls do not build up: a default
    // of 0.5 with a multiplier of 0.5 gives 0.25 each time. A negative multiplier counts as 0.
    currentShadowRate = std::max(multiplier, 0.0f) * defaultShadowsRate;
    isInTheShadow = true;
    ObjectEnterTheShadowEvent.raise(*this);
}

void DetectableObject::LeaveShadow() {
    isInTheShadow = false;
    ObjectLeaveTheShadowEvent.raise(*this);
}

void DetectableObject::EnterLight(float multiplier) {
    currentLightRate = std::max(multiplier, 0.0f) * defaultLightRate;
    isOnTheLight = true;
    ObjectEnterTheLightEvent.raise(*this);
}

void DetectableObject::LeaveLight() {
    isOnTheLight = false;
    ObjectLeaveTheLightEvent.raise(*this);
}

DetectableObject::VisibilityState DetectableObject::ThisVisibilityState() const {
    // Light wins when the target is both lit and in shadow, as it does in GetDetectionRate.
    if (isOnTheLight) return VisibilityState::OnTheLight;
    if (isInTheShadow) return VisibilityState::InTheShadow;
    return VisibilityState::Normal;
}

// ---- detectors ----

DetectableObject::DetectorLink& DetectableObject::LinkFor(ObjectDetectorBase& detector) {
    // Links of destroyed detectors are removed first. The returned reference lasts only until the
    // next call, which may move or erase entries.
    std::erase_if(links, [](const DetectorLink& l) { return !l.detector; });
    for (DetectorLink& l : links)
        if (l.detector.get() == &detector) return l;
    links.push_back({eng::Handle<ObjectDetectorBase>(detector)});
    return links.back();
}

void DetectableObject::ObjectEnterFieldOfView(ObjectDetectorBase& detector) {
    ThisObjectIsInTheFieldOfViewEvent.raise(detector, *this);
    // Dead handles must go before the empty test, or a destroyed detector would hold back the
    // event for the first living one.
    std::erase_if(detectors, [](const auto& h) { return !h; });
    if (detectors.empty()) StartOnFieldOfViewEvent.raise(detector, *this);
    AddDetectorHelper::AddDetector(detectors, detector);
    // One leave handler per detector, however often the target enters its cone.
    DetectorLink& link = LinkFor(detector);
    if (!link.leaveSubscribed) {
        detector.DestroyEvent.add(this, &DetectableObject::ObjectLeaveFieldOfView);
        link.leaveSubscribed = true;
    }
    // The state changes after the events, so a handler that reads it while they are raised still
    // sees the previous one.
    UpdateState();
}

void DetectableObject::ObjectLeaveFieldOfView(ObjectDetectorBase& detector) {
    ThisObjectIsOutOfViewEvent.raise(detector, *this);
    removeFrom(detectors, detector);
    if (detectors.empty()) EndOnFieldOfViewEvent.raise(detector, *this);
    UpdateState();
}

void DetectableObject::ObjectIsSpotted(ObjectDetectorBase& detector) {
    // This entry outlives the spotting: ObjectIsNoLongerSpotted does not remove it, and
    // CheckVisibility uses it for single-use targets.
    detectorsOnceChecked.emplace_back(detector);
    ThisObjectSpottedEvent.raise(detector, *this);
    AddDetectorHelper::AddDetector(detectorsLooking, detector);
    DetectorLink& link = LinkFor(detector);
    if (!link.spotSubscribed) {
        detector.DestroyEvent.add(this, &DetectableObject::ObjectIsNoLongerSpotted);
        link.spotSubscribed = true;
    }
    UpdateState();
}

void DetectableObject::ObjectIsNoLongerSpotted(ObjectDetectorBase& detector) {
    ThisObjectIsNoLongerSpottedEvent.raise(detector, *this);
    removeFrom(detectorsLooking, detector);
    UpdateState();
}

// Invisibility hides the target from every detector. A single-use target is hidden only from
// detectors that have already spotted it, so others can still see it.
bool DetectableObject::CheckVisibility(const ObjectDetectorBase& detector) const {
    if (isInvisible) return false;
    return !(isSingleUse && contains(detectorsOnceChecked, detector));
}

float DetectableObject::GetDetectionRate(float baseSpeed, float currentDistance, float maxSeeDistance,
                                         std::pair<bool, bool> ignores) const {
    const auto [ignoreLights, ignoreShadows] = ignores;
    float rate = detectionMultiplier * baseSpeed;
    // A lit target never gets the shadow rate, even when the detector ignores lights; in that case
    // neither rate applies.
    if (isOnTheLight) {
        if (!ignoreLights) rate *= currentLightRate;
    } else if (!ignoreShadows && isInTheShadow) {
        rate *= currentShadowRate;
    }
    const float fraction = currentDistance / maxSeeDistance;
    switch (detectionRateType) {
        case DetectionRateType::Linear: {
            float factor;
            if (fraction < linearDistanceNear) {
                factor = linearRateNear;
            } else if (fraction > linearDistanceFar) {
                factor = linearRateFar;
            } else {
                // An empty band (far at or below near) would divide 0 by 0.
                const float span = linearDistanceFar - linearDistanceNear;
                // With near 0.2, far 0.8 and rates 1 and 0.5, a fraction of 0.5 gives t = 0.5 and
                // a factor of 0.75.
                const float t = span > 0.0f ? std::clamp((fraction - linearDistanceNear) / span, 0.0f, 1.0f) : 0.0f;
                factor = linearRateNear + t * (linearRateFar - linearRateNear);
            }
            return rate * factor;
        }
        case DetectionRateType::Zones:
            // The first zone reaching beyond the fraction applies, so the zones must be in rising
            // order. With zones ending at 0.3 and 1, a fraction of 0.5 uses the second; at 1 or
            // more no zone matches and the rate stays unscaled.
            for (const DetectionZone& zone : detectionZones)
                if (fraction < zone.zoneDistance) return rate * zone.zoneRate;
            return rate;
        case DetectionRateType::Constant:
        default: return rate * constantRate;
    }
}

void DetectableObject::UpdateState() {
    // Being spotted by one detector outranks merely being in view of others.
    if (!detectorsLooking.empty())
        thisDetectionState = DetectionState::IsSpotted;
    else if (!detectors.empty())
        thisDetectionState = DetectionState::InTheFieldOfView;
    else
        thisDetectionState = DetectionState::Unseen;
}

void DetectableObject::ValidateDesignerValues() {
    SetIsInvisible(isInvisible);
    if (linearDistanceFar < linearDistanceNear) linearDistanceFar = linearDistanceNear;
    // Each zone is raised to at least the one before it, and going forwards carries a raise along:
    // 0.6, 0.4, 0.5 becomes 0.6, 0.6, 0.6. The last is then set to 1 so that the zones cover the
    // whole range.
    for (size_t i = 1; i < detectionZones.size(); ++i)
        if (detectionZones[i].zoneDistance < detectionZones[i - 1].zoneDistance)
            detectionZones[i].SetZoneDistance(detectionZones[i - 1].zoneDistance);
    if (!detectionZones.empty()) detectionZones.back().zoneDistance = 1.0f;
}

// ---- lifecycle ----

void DetectableObject::awake() {
    // The current rates start from the designer defaults, so they are usable before the first
    // EnterShadow or EnterLight.
    detectionMultiplier = 1.0f;
    currentShadowRate = defaultShadowsRate;
    currentLightRate = defaultLightRate;
}

void DetectableObject::onDestroy() {
    // Raised while the links are still in place, before the target withdraws its own handlers.
    DestroyEvent.raise(*this);
    // Every handler this target left in a detector goes, not only those of detectors that see it now.
    for (const DetectorLink& link : links) {
        ObjectDetectorBase* d = link.detector.get();
        if (!d) continue;
        // The flags tell which of the two handlers were added, so only those are removed. Left in
        // place, they would be called on a destroyed target when the detector goes.
        if (link.leaveSubscribed) d->DestroyEvent.remove(this, &DetectableObject::ObjectLeaveFieldOfView);
        if (link.spotSubscribed) d->DestroyEvent.remove(this, &DetectableObject::ObjectIsNoLongerSpotted);
    }
    links.clear();
}

} // namespace game
