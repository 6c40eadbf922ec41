#pragma once
// A view cone's ray budget for one quality: how often the cone may be recast (the update mode), how
// many main rays and edge sub-rays a calculation uses, and coarser levels of detail that apply while
// the cone's rays stay short. Sits beside a generator; the generator asks its current preset.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/fov/FieldOfViewQuality.h"

namespace game {

class MainFOVGeneratorBase;

class QualityPreset : public eng::Component {
public:
    // One coarser level: applies while the reach stays below `distance` times the viewing distance.
    class QualityPresetLOD {
    public:
        QualityPresetLOD() = default;
        QualityPresetLOD(float distance, float angleBetweenRays, bool objectsTracking, int trackingRaysCount,
                         bool doubleAccuracy);

        float Distance() const { return distance; }
        float AngleBetweenRays() const { return angleBetweenRays; }
        bool ObjectsTracking() const { return objectsTracking; }
        int TrackingRaysCount() const { return trackingRaysCount; }
        void SetTrackingRaysCount(int value);
        bool DoubleAccuracy() const { return doubleAccuracy; }

        // max(new, previous), kept in [0.1, 0.9].
        void SetDistance(float newValue, float previous);
        // min(max(new, base), previous), kept in [0.5, 10].
        void SetAngleBetweenRays(float newValue, float baseAngle, float previous);
        // Main rays of this level for a cone of `fieldAngle` degrees.
        int CalculateRaysCount(float fieldAngle, bool isDoubleAccuracy) const;

        template <class V>
        void describe(V& v) {
            v("distance", distance);
            v("angleBetweenRays", angleBetweenRays);
            v("objectsTracking", objectsTracking);
            v("trackingRaysCount", trackingRaysCount);
            v("doubleAccuracy", doubleAccuracy);
        }

        float distance = 0.5f;
        float angleBetweenRays = 1.0f;
        bool objectsTracking = true;
        int trackingRaysCount = 10;
        bool doubleAccuracy = false;
    };

    // What one calculation casts.
    struct RaysBudget {
        int rays = 0;
        int subRays = 0;
        bool tracking = false;
    };

    static constexpr float hysteresisRate = 0.25f;

    FieldOfViewQuality Quality() const { return quality; }
    float AngleBetweenRays() const { return angleBetweenRays; }
    void SetAngleBetweenRays(float value);
    int TrackingRaysCount() const { return trackingRaysCount; }
    void SetTrackingRaysCount(int value);
    int DisplayOffLockLOD() const { return displayOffLockLOD; }
    void SetDisplayOffLockLOD(int value);
    void SetMaxLOD(int value);
    void SetReductionLOD(int value);
    void SetMinLOD(int value);
    int MaxLOD() const { return maxLOD; }
    int ReductionLOD() const { return reductionLOD; }
    int MinLOD() const { return minLOD; }
    int CurrentLOD() const { return currentLOD; }

    // Whether the generator may recast in this frame.
    bool GetPermissionToRaysGeneration() const;
    // The frame delta that every timer of the cone advances by: scaled or unscaled by mode.
    float GetDeltaTimeForUpdateMode() const;
    // Chooses the level of detail from last calculation's reach and returns its budget.
    RaysBudget CalculateDynamicRaycastsCount(float maxDistanceOnLastFrame, bool isDoubleAccuracy);
    int CalculateRaysCount(bool isDoubleAccuracy) const;

    // Keeps every value in range and the rows ordered.
    void SetPropertiesFromFields();

    // The standard presets for a cone that sees `seeDistance` far.
    void SetPotatoQuality(float seeDistance);
    void SetMobileQuality(float seeDistance);
    void SetLowQuality(float seeDistance);
    void SetNormalQuality(float seeDistance);
    void SetHighQuality(float seeDistance);
    void SetUltraQuality(float seeDistance);
    // The editor's commands: the factory for the generator's viewing distance, with a log line.
    void SetPotatoQualityContextMenu();
    void SetMobileQualityContextMenu();
    void SetLowQualityContextMenu();
    void SetNormalQualityContextMenu();
    void SetHighQualityContextMenu();
    void SetUltraQualityContextMenu();

    void awake() override;
    void start() override;
    void update() override;

    template <class V>
    void describe(V& v) {
        v("quality", quality);
        v("angleBetweenRays", angleBetweenRays);
        v("TrackingOfLongBeams", TrackingOfLongBeams);
        v("ObjectsTracking", ObjectsTracking);
        v("trackingRaysCount", trackingRaysCount);
        v("DoubleAccuracy", DoubleAccuracy);
        v("UpdateMode", updateMode);
        v("updateSkippingFrames", updateSkippingFrames);
        v("updateOnTimeDelay", updateOnTimeDelay);
        v("qualityLODs", qualityLODs);
        v("displayOffLockLOD", displayOffLockLOD);
    }

    // Designer-set.
    FieldOfViewQuality quality = FieldOfViewQuality::Normal;
    float angleBetweenRays = 1.0f;
    bool TrackingOfLongBeams = true;
    bool ObjectsTracking = true;
    int trackingRaysCount = 10;
    bool DoubleAccuracy = false;
    UpdateMode updateMode = UpdateMode::EveryUpdateWithPause;
    int updateSkippingFrames = 1;
    float updateOnTimeDelay = 0.016f;
    std::vector<QualityPresetLOD> qualityLODs;

private:
    void ApplyStandard(FieldOfViewQuality q, float k, bool longBeams, bool tracking, int trackingRays, bool doubleAcc,
                       const QualityPresetLOD (&rows)[3], float seeDistance);
    void ContextMenu(void (QualityPreset::*factory)(float), const char* message);
    MainFOVGeneratorBase* Parent() const;

    int displayOffLockLOD = -1;
    int maxLOD = 99;
    int reductionLOD = 0;
    int minLOD = 0;
    int framesCount = 0;
    float timeDelay = 0.0f;
    float unscaledTimeDelay = 0.0f;
    mutable eng::Handle<MainFOVGeneratorBase> parent;
    int currentLOD = -1;

};

} // namespace game
