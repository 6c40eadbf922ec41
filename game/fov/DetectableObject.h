#pragma once
// Something view-cone detectors can notice: the player, guards and objects of interest. It says what
// kind of target it is, how fast detection grows on it with distance, shadow and light, whether it is
// invisible or may be spotted only once per detector, keeps the detectors that see and that spotted
// it, and raises its own notifications. Detectors drive it; it never looks for them itself.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class Transform;
}

namespace game {

class ObjectDetectorBase;

// One distance band of the zone model: below `zoneDistance` of the viewing distance, `zoneRate`.
class DetectionZone {
public:
    DetectionZone() = default;
    DetectionZone(float zoneDistance_, float zoneRate_) : zoneDistance(zoneDistance_), zoneRate(zoneRate_) {}
    float ZoneDistance() const { return zoneDistance; }
    void SetZoneDistance(float value);
    float ZoneRate() const { return zoneRate; }

    template <class V>
    void describe(V& v) {
        v("zoneDistance", zoneDistance);
        v("zoneRate", zoneRate);
    }

    float zoneDistance = 0.0f;
    float zoneRate = 1.0f;
};

class DetectableObject : public eng::Component {
public:
    enum class DetectableType { HumanLike = 0, ItemLike = 1 };
    enum class DetectionRateType { Constant = 0, Linear = 1, Zones = 2 };
    enum class DetectionState { Unseen = 0, InTheFieldOfView = 1, IsSpotted = 2 };
    enum class VisibilityState { Normal = 0, InTheShadow = 1, OnTheLight = 2 };

    using DetectorEvent = eng::Event<ObjectDetectorBase&, DetectableObject&>;
    using TargetEvent = eng::Event<DetectableObject&>;

    // ---- notifications ----
    DetectorEvent StartOnFieldOfViewEvent;
    DetectorEvent EndOnFieldOfViewEvent;
    DetectorEvent ThisObjectIsInTheFieldOfViewEvent;
    DetectorEvent ThisObjectIsOutOfViewEvent;
    DetectorEvent ThisObjectSpottedEvent;
    DetectorEvent ThisObjectIsNoLongerSpottedEvent;
    TargetEvent DestroyEvent;
    TargetEvent ObjectBecameInvisibleEvent;
    TargetEvent ObjectBecameVisibleEvent;
    TargetEvent ObjectEnterTheShadowEvent;
    TargetEvent ObjectLeaveTheShadowEvent;
    TargetEvent ObjectEnterTheLightEvent;
    TargetEvent ObjectLeaveTheLightEvent;

    // ---- designer-set ----
    DetectableType detectableType = DetectableType::HumanLike;
    bool isSingleUse = false;
    DetectionRateType detectionRateType = DetectionRateType::Constant;
    float constantRate = 1.0f;
    float linearDistanceNear = 0.0f;
    float linearDistanceFar = 1.0f;
    float linearRateNear = 2.0f;
    float linearRateFar = 0.5f;
    std::vector<DetectionZone> detectionZones{{0.25f, 2.0f}, {0.75f, 1.0f}, {1.0f, 0.5f}};
    float defaultShadowsRate = 0.5f;
    float defaultLightRate = 2.0f;
    bool redefineDetectionLineOptions = false;
    bool lineIsEnabled = true;
    eng::Handle<eng::Transform> redefineLineViewPoint;
    float redefineLineDuration = 0.0f;

    // ---- for game code ----
    bool IsInvisible() const { return isInvisible; }
    void SetIsInvisible(bool value);
    void ChangeDetectionRate(float multiplier);
    void EnterShadow(float multiplier);
    void LeaveShadow();
    void EnterLight(float multiplier);
    void LeaveLight();

    DetectableType ThisDetectableType() const { return detectableType; }
    DetectionRateType ThisRateType() const { return detectionRateType; }
    float DetectionMultiplier() const { return detectionMultiplier; }
    bool LineIsEnabled() const { return lineIsEnabled; }
    eng::Transform* RedefineLineViewPoint() const { return redefineLineViewPoint.get(); }
    float RedefineLineDuration() const { return redefineLineDuration; }
    bool IsSingleUse() const { return isSingleUse; }
    bool IsOnTheLight() const { return isOnTheLight; }
    bool IsInTheShadow() const { return isInTheShadow && !isOnTheLight; }
    VisibilityState ThisVisibilityState() const;
    DetectionState ThisDetectionState() const { return thisDetectionState; }
    // Every detector that ever spotted this target, once per spotting.
    const std::vector<eng::Handle<ObjectDetectorBase>>& DetectorsOnceChecked() const { return detectorsOnceChecked; }
    const std::vector<eng::Handle<ObjectDetectorBase>>& Detectors() const { return detectors; }
    const std::vector<eng::Handle<ObjectDetectorBase>>& DetectorsLooking() const { return detectorsLooking; }

    // ---- for detectors ----
    void ObjectEnterFieldOfView(ObjectDetectorBase& detector);
    void ObjectLeaveFieldOfView(ObjectDetectorBase& detector);
    void ObjectIsSpotted(ObjectDetectorBase& detector);
    void ObjectIsNoLongerSpotted(ObjectDetectorBase& detector);
    bool CheckVisibility(const ObjectDetectorBase& detector) const;
    // (ignore lights, ignore shadows)
    float GetDetectionRate(float baseSpeed, float currentDistance, float maxSeeDistance,
                           std::pair<bool, bool> ignores) const;

    // The editor's clean-up of designer values.
    void ValidateDesignerValues();

    void awake() override;
    void onDestroy() override;

    template <class V>
    void describe(V& v) {
        v("isInvisible", isInvisible);
        v("detectableType", detectableType);
        v("isSingleUse", isSingleUse);
        v("detectionRateType", detectionRateType);
        v("constantRate", constantRate);
        v("linearDistanceNear", linearDistanceNear);
        v("linearDistanceFar", linearDistanceFar);
        v("linearRateNear", linearRateNear);
        v("linearRateFar", linearRateFar);
        v("detectionZones", detectionZones);
        v("defaultShadowsRate", defaultShadowsRate);
        v("defaultLightRate", defaultLightRate);
        v("redefineDetectionLineOptions", redefineDetectionLineOptions);
        v("lineIsEnabled", lineIsEnabled);
        v("redefineLineViewPoint", redefineLineViewPoint);
        v("redefineLineDuration", redefineLineDuration);
    }

private:
    // This target's handlers in one detector's destroy notification: at most one of each kind.
    struct DetectorLink {
        eng::Handle<ObjectDetectorBase> detector;
        bool leaveSubscribed = false;
        bool spotSubscribed = false;
    };
    DetectorLink& LinkFor(ObjectDetectorBase& detector);
    void UpdateState();

    bool isInvisible = false;
    std::vector<eng::Handle<ObjectDetectorBase>> detectors;
    std::vector<eng::Handle<ObjectDetectorBase>> detectorsLooking;
    std::vector<eng::Handle<ObjectDetectorBase>> detectorsOnceChecked;
    std::vector<DetectorLink> links;
    float currentShadowRate = 0.5f;
    float currentLightRate = 2.0f;
    bool isInTheShadow = false;
    bool isOnTheLight = false;
    float detectionMultiplier = 1.0f;
    DetectionState thisDetectionState = DetectionState::Unseen;
};

const char* toString(DetectableObject::DetectableType type);
const char* toString(DetectableObject::DetectionState state);

// Adds a detector to a list unless it is there already.
struct AddDetectorHelper {
    static void AddDetector(std::vector<eng::Handle<ObjectDetectorBase>>& list, ObjectDetectorBase& newDetector);
};

} // namespace game
