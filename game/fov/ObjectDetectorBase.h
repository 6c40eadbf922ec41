#pragma once
// Turns a view cone into detection. At each check it collects the targets that lie in the cone with
// the point where a ray met each one. Human-like targets share one detection value from 0 to 1 that
// rises while they are seen and fades after a delay; at 1 every visible human-like target is spotted.
// Item-like targets each get their own record and are spotted once their value, as a fraction of the
// viewing distance, reaches their distance. The 3D and 2D detectors cast the rays.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/fov/ConeRay.h"

namespace game {

class DetectableObject;
class MainFOVGeneratorBase;
class QualityPreset;

class ObjectDetectorBase : public eng::Component {
public:
    enum class DetectorType { Simple = 0, SeparateLayers = 1 };
    enum class DetectionState { NoOne = 0, InTheFieldOfView = 1, IsSpotted = 2 };

    // An extra ray level of the 3D detector: raised by ChangedLevel along the view point's up axis.
    class AdditionalRaycast {
    public:
        AdditionalRaycast() = default;
        AdditionalRaycast(float level, bool alsoViewPoint) : ChangedLevel(level), AlsoChangeViewPoint(alsoViewPoint) {}
        float ChangedLevel = 0.0f;
        bool AlsoChangeViewPoint = false;

        template <class V>
        void describe(V& v) {
            v("ChangedLevel", ChangedLevel);
            v("AlsoChangeViewPoint", AlsoChangeViewPoint);
        }
    };

    // A target in the cone, with the last ray hit on it and this check's translucency samples.
    class DetectedObject {
    public:
        explicit DetectedObject(DetectableObject& target);
        DetectableObject* Object() const { return object.get(); }
        float TranslucentRate() const { return translucentRate; }
        void AddTranslucentRate(float rate);
        void CalculateFinalValue();
        void ResetTranslucentRate();
        glm::vec3 HitPoint{0.0f};

    private:
        eng::Handle<DetectableObject> object;
        float translucentRate = 0.0f;
        float translucentRaysCount = 0.0f;
    };

    // The detection record of one item-like target.
    class SpottedItem {
    public:
        SpottedItem(DetectableObject& target, const ObjectDetectorBase& owner);
        // Advances the record; false once its value is back at 0.
        bool Update(float dt);

        eng::Handle<DetectableObject> Object;
        bool InFieldOfView = true;
        float DetectionValue = 0.0f;
        float FadeDelayTimer = 0.0f;
        float CurrentAddSpotValue = 0.0f;

    private:
        const ObjectDetectorBase* parent;
    };

    using DetectorTargetEvent = eng::Event<ObjectDetectorBase&, DetectableObject&>;

    ObjectDetectorBase();
    ~ObjectDetectorBase() override;

    // ---- notifications ----
    DetectorTargetEvent ObjectIsInTheFieldOfViewEvent;
    DetectorTargetEvent ObjectIsOutOfViewEvent;
    DetectorTargetEvent ObjectSpottedEvent;
    DetectorTargetEvent ObjectIsNoLongerSpottedEvent;
    eng::Event<float> DetectionValueChangedEvent;
    eng::Event<ObjectDetectorBase&> DestroyEvent;

    // ---- designer-set ----
    eng::LayerMask maskObjects = 0;
    float checksPeriod = 0.2f;
    float checksPeriodOnAlarm = 0.1f;
    float simpleChecksPeriod = 0.2f;
    float simpleChecksPeriodOnAlarm = 0.1f;
    int deadZone = 3;
    bool UnscaledTimer = false;
    std::vector<std::string> objectsTags;
    std::vector<AdditionalRaycast> additionalRaycastLevels;
    float detectionSpeed = 0.5f;
    float fadeDelay = 2.0f;
    float fadingSpeed = 0.25f;
    float speedMultiplicatorInterval = 0.0f;
    bool MultipleDetection = false;
    int MinLimitLOD = 0;
    bool DisableIndicationOnTheField = false;
    bool IgnoreShadows = false;
    bool IgnoreLights = false;
    bool IgnoreTranslucent = false;

    // A check may run; the generator with its display off recasts only then.
    bool readyForDetection = false;

    // ---- properties ----
    float ChecksPeriod() const;
    void SetChecksPeriod(float value);
    float ChecksPeriodOnAlarm() const;
    void SetChecksPeriodOnAlarm(float value);
    int DeadZone() const { return deadZone; }
    void SetDeadZone(int value);
    DetectorType ThisDetectorType() const { return detectorType; }
    void SetThisDetectorType(DetectorType value);
    float DetectionSpeed() const { return detectionSpeed; }
    void SetDetectionSpeed(float value);
    float FadeDelay() const { return fadeDelay; }
    void SetFadeDelay(float value);
    float FadingSpeed() const { return fadingSpeed; }
    void SetFadingSpeed(float value);
    float SpeedMultiplicatorInterval() const { return speedMultiplicatorInterval; }
    void SetSpeedMultiplicatorInterval(float value);
    bool AlwaysInstantDetection() const { return alwaysInstantDetection; }
    void SetAlwaysInstantDetection(bool value);
    bool IsEnabled() const { return isEnabled; }
    DetectionState StateHumanLikeObjects() const { return stateHumanLikeObjects; }
    DetectionState StateItemLikeObjects() const { return stateItemLikeObjects; }
    float DetectionValue() const { return detectionValue; }
    float DetectionDelay() const { return detectionDelay; }
    float CurrentAddSpotValue() const { return currentAddSpotValue; }
    int CurrentDeathZone() const { return currentDeathZone; }
    MainFOVGeneratorBase* Generator() const { return parentGenerator.get(); }
    const std::vector<std::shared_ptr<DetectedObject>>& DetectedObjects() const { return detectedObjects; }
    const std::vector<eng::Handle<DetectableObject>>& SpottedObjects() const { return spottedObjects; }
    const std::vector<SpottedItem>& SpottedItems() const { return spottedItems; }

    // ---- operations ----
    void SetDetectionValue(float value, bool useAddedDelay);
    void EnableDetector();
    void DisableDetector(bool withResetTimers = true);
    bool GetPermissionToCalculateRaycasts() const { return readyForDetection; }
    // The handler combined into a target's destroy and invisibility notifications.
    void ObjectLeaveFieldOfView(DetectableObject& target);
    // The editor's re-application of designer values.
    void ValidateDesignerValues();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    template <class V>
    void describe(V& v) {
        v("detectorType", detectorType);
        v("maskObjects", maskObjects);
        v("checksPeriod", checksPeriod);
        v("checksPeriodOnAlarm", checksPeriodOnAlarm);
        v("simpleChecksPeriod", simpleChecksPeriod);
        v("simpleChecksPeriodOnAlarm", simpleChecksPeriodOnAlarm);
        v("deadZone", deadZone);
        v("UnscaledTimer", UnscaledTimer);
        v("objectsTags", objectsTags);
        v("additionalRaycastLevels", additionalRaycastLevels);
        v("detectionSpeed", detectionSpeed);
        v("fadeDelay", fadeDelay);
        v("fadingSpeed", fadingSpeed);
        v("speedMultiplicatorInterval", speedMultiplicatorInterval);
        v("alwaysInstantDetection", alwaysInstantDetection);
        v("MultipleDetection", MultipleDetection);
        v("MinLimitLOD", MinLimitLOD);
        v("DisableIndicationOnTheField", DisableIndicationOnTheField);
        v("IgnoreShadows", IgnoreShadows);
        v("IgnoreLights", IgnoreLights);
        v("IgnoreTranslucent", IgnoreTranslucent);
    }

protected:
    // ---- what the 3D and 2D detectors supply ----
    virtual void ChildEventsUnsubscribe() = 0;
    virtual void GenerateOwnRaycasts() = 0;
    virtual void TranslucentChecking(DetectedObject& entry, const glm::vec3& hitPoint, bool isAdditional) = 0;
    virtual void EventsSubscription();
    virtual void EventsUnsubscribe();

    // ---- shared steps of a check ----
    DetectedObject& ObjectEnterFieldOfView(DetectableObject& target, const glm::vec3& hitPoint);
    void EndOfCheck();
    void CalculateDeathZone(int raysCount);
    bool CheckDeathZone(int rayNum, int raysCount) const;
    void ResetVariables();
    // Accepts a ray hit as a target and takes its translucency sample.
    void CheckThatItIsObject(int rayNum, const ConeHit& hit, bool isAdditional);

    eng::Handle<MainFOVGeneratorBase> parentGenerator;
    eng::LayerMask unionMask = 0;
    int currentDeathZone = 0;
    int maxRaysCount = 0;

private:
    void StartSimpleCalculation(int raysCount);
    void OnEndOfCalculation();
    bool CheckObjectByTag(const eng::Object& obj) const;
    void CheckObjectsSpotting();
    float CalculateDetectionSpeedForObject(const DetectedObject& entry) const;
    void Timers(float dt);
    void ChangeDetectionValue(float additionValue, float dt);
    void UpdateSpottedObjects();
    void InstantDetectionObjects();
    void DropDestroyedTargets();
    void ObjectWasSpotted(DetectableObject& target);
    void EndSpotted(DetectableObject& target);
    void EndUncollectedSpottings();
    void UpdateStates();
    float FrameDt() const;
    float DistanceTo(const glm::vec3& point) const;
    float ViewingDistance() const;
    SpottedItem* FindSpottedItem(const DetectableObject& target);
    std::shared_ptr<DetectedObject> FindDetected(const DetectableObject& target) const;
    void AttachToGenerator();

    DetectorType detectorType = DetectorType::SeparateLayers;
    DetectorType lastType = DetectorType::Simple;
    bool alwaysInstantDetection = false;
    bool editorFlag = false;
    bool attached = false;
    bool isEnabled = false;

    std::vector<eng::Handle<QualityPreset>> presets;
    std::vector<std::shared_ptr<DetectedObject>> detectedObjects;
    std::vector<eng::Handle<DetectableObject>> spottedObjects;
    std::vector<eng::Handle<DetectableObject>> spottedHumans;
    std::vector<eng::Handle<DetectableObject>> tempDetectedObjects;
    std::vector<std::shared_ptr<DetectedObject>> tempHumanLikeObjects;
    std::vector<std::shared_ptr<DetectedObject>> tempItemLikeObjects;
    std::vector<eng::Handle<DetectableObject>> tempSpottedObjects;
    std::vector<SpottedItem> spottedItems;

    float detectionDelay = 0.0f;
    float detectionValue = 0.0f;
    float multiplicatorTime = 0.0f;
    float fadeDelayTimer = 0.0f;
    float currentAddSpotValue = 0.0f;
    DetectionState stateHumanLikeObjects = DetectionState::NoOne;
    DetectionState stateItemLikeObjects = DetectionState::NoOne;
};

const char* toString(ObjectDetectorBase::DetectionState state);

} // namespace game
