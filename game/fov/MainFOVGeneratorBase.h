#pragma once
// A guard's view cone: a fan of rays from a view point across a field angle up to a viewing distance,
// stopped by walls, partly passing glass, drawn as a flat mesh. This base owns the settings and their
// limits, the per-frame decision to recast, the frame of one calculation (set-up, rays, filters,
// drawing, events), static mode, double accuracy near clustered edges and the vertex buffer. The 3D
// and 2D generators supply the ray directions, the casts and the hit event.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handle.h"
#include "game/fov/ConeRay.h"
#include "game/fov/FieldOfViewQuality.h"
#include "game/fov/QualityPreset.h"

namespace eng {
class Object;
class Transform;
} // namespace eng

namespace game {

class ObjectDetectorBase;
class TranslucentObject;
class ViewDisplay;

class MainFOVGeneratorBase : public eng::Component {
public:
    using RequiredComponents = eng::Requires<QualityPreset>;

    // One cone vertex as detectors see it: world position and its index in the vertex buffer.
    class MainViewPoint {
    public:
        MainViewPoint(glm::vec3 position_, int rayNum_) : position(position_), rayNum(rayNum_) {}
        glm::vec3 Point() const { return position; }
        int RayNum() const { return rayNum; }

    private:
        glm::vec3 position;
        int rayNum;
    };

    MainFOVGeneratorBase();
    ~MainFOVGeneratorBase() override;

    // ---- properties ----
    float ViewingDistance() const { return viewingDistance; }
    void SetViewingDistance(float value);
    float FieldAngle() const { return fieldAngle; }
    void SetFieldAngle(float value);
    bool IsStatic() const { return isStatic; }
    void SetIsStatic(bool value);
    bool TranslucentDetection() const { return translucentDetection; }
    void SetTranslucentDetection(bool value);
    eng::LayerMask MaskWall() const { return maskWall; }
    void SetMaskWall(eng::LayerMask mask);
    eng::LayerMask MaskTranslucent() const { return maskTranslucent; }
    void SetMaskTranslucent(eng::LayerMask mask);
    eng::LayerMask MaskUnion() const { return maskUnion; }
    bool Flip() const { return flip; }
    void SetFlip(bool value);
    bool FieldOfViewIsEnabled() const { return fieldOfViewIsEnabled; }
    void SetFieldOfViewIsEnabled(bool value) { fieldOfViewIsEnabled = value; }
    bool ViewDisplayIsEnabled() const;
    const std::vector<MainViewPoint>& MainViewPoints() const { return mainViewPoints; }
    QualityPreset* CurrentQualityPreset() const { return currentQualityPreset.get(); }
    std::optional<FieldOfViewQuality> CurrentQuality() const;
    std::optional<FieldOfViewQuality> DefaultQuality() const;
    eng::Object& FieldOfViewObject() const;
    eng::Transform& ViewPoint() const;
    bool IsFindGlassOnFrame() const { return isFindGlassOnFrame; }
    float ProportionalRayDensity() const { return proportionalRayDensity; }
    ViewDisplay* Display() const { return viewDisplay.get(); }
    ObjectDetectorBase* Detector() const;

    // The vertex buffer in the view point's frame; entry 0 is the apex.
    const std::vector<glm::vec3>& FieldOfViewPoints() const { return fieldOfViewPoints; }
    int RayCount() const { return rayCount; }
    int DynamicRaysCount() const { return dynamicRaysCount; }
    int DynamicSpikeRaysCount() const { return dynamicSpikeRaysCount; }
    bool ObjectsTrackingOn() const { return objectsTracking; }
    bool DoubleAccuracyIsOn() const { return doubleAccuracyIsOn; }
    int FoundSpikesCount() const { return foundSpikesCount; }
    bool CurrentStaticStatus() const { return currentStaticStatus; }
    const std::vector<float>& MaxDistances() const { return maxDistances; }
    // Main rays cast by the last calculation (main ray directions only, no sub-rays).
    int MainRaycastCount() const { return mainRaycastCount; }

    // ---- operations ----
    void ChangeQuality(FieldOfViewQuality newQuality, bool makeThisQualityAsDefault, bool changeToFirstOnError);
    void PauseFieldOfView();
    void UnpauseFieldOfView();
    void EnableDisplay(bool highPriorityOn);
    void DisableDisplay(bool highPriorityOff);
    void SetFieldsInRuntime();
    void StartOfCalculationRemoteEvent(int raysCount);
    // The glass tag filter as installed by the last TranslucentDetection write.
    bool CheckTranslucencyByTag(const eng::Object& obj) const;
    // The frame delta of the current preset; 0 without one.
    float FrameDelta() const;

    // One calculation of the cone.
    virtual void CalculateFieldOfView() = 0;

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

    // ---- events ----
    eng::Event<float> ViewingDistanceWasChangedEvent;
    eng::Event<float> FieldAngleWasChangedEvent;
    eng::Event<int> StartOfCalculationEvent;
    eng::Event<> EndOfCalculationEvent;

    // ---- designer-set ----
    bool enableOnStart = true;
    bool displayFunctionIsActive = true;
    eng::Handle<eng::Object> fieldOfViewObject;
    std::shared_ptr<eng::Material> FieldOfViewMaterial;
    FieldOfViewQuality defaultQualityOnStart = FieldOfViewQuality::Normal;
    bool fixAngleCorrection = true;
    bool canBeTilted = false;
    float fieldBorderRate = 0.0f;
    float translucentCheckPeriod = 0.2f;
    std::vector<std::string> translucentTags;
    float staticDelay = 0.5f;
    float staticAccuracy = 0.1f;
    float staticUpdate = 0.2f;
    bool redefineMaterial = false;
    glm::u8vec4 mainColor{255, 255, 255, 255};
    glm::u8vec4 alarmColor{255, 0, 0, 255};
    float alpha = 0.5f;
    float glow = 1.0f;
    float cutout = 0.0f;
    int renderQueue = 0;
    bool proportionalRaycastsNumToSeeDistance = true;
    bool antiZFighting = false;
    bool disableFilterSingleSpikes = false;
    bool disableFilterEdgeSpikes = false;
    float spikeLengthRate = 1.0f;
    float rayNumberReserveFactor = 2.0f;
    float doubleAccuracyAngle = 10.0f;
    int doubleAccuracySpikesCounts = 3;

    template <class V>
    void describe(V& v) {
        v("enableOnStart", enableOnStart);
        v("displayFunctionIsActive", displayFunctionIsActive);
        v("viewingDistance", viewingDistance);
        v("fieldAngle", fieldAngle);
        v("fieldOfViewObject", fieldOfViewObject);
        v("FieldOfViewMaterial", FieldOfViewMaterial);
        v("maskWall", maskWall);
        v("defaultQualityOnStart", defaultQualityOnStart);
        v("fixAngleCorrection", fixAngleCorrection);
        v("canBeTilted", canBeTilted);
        v("flip", flip);
        v("fieldBorderRate", fieldBorderRate);
        v("translucentDetection", translucentDetection);
        v("maskTranslucent", maskTranslucent);
        v("translucentCheckPeriod", translucentCheckPeriod);
        v("translucentTags", translucentTags);
        v("isStatic", isStatic);
        v("staticDelay", staticDelay);
        v("staticAccuracy", staticAccuracy);
        v("staticUpdate", staticUpdate);
        v("redefineMaterial", redefineMaterial);
        v("mainColor", mainColor);
        v("alarmColor", alarmColor);
        v("alpha", alpha);
        v("glow", glow);
        v("cutout", cutout);
        v("renderQueue", renderQueue);
        v("proportionalRaycastsNumToSeeDistance", proportionalRaycastsNumToSeeDistance);
        v("antiZFighting", antiZFighting);
        v("disableFilterSingleSpikes", disableFilterSingleSpikes);
        v("disableFilterEdgeSpikes", disableFilterEdgeSpikes);
        v("spikeLengthRate", spikeLengthRate);
        v("rayNumberReserveFactor", rayNumberReserveFactor);
        v("doubleAccuracyAngle", doubleAccuracyAngle);
        v("doubleAccuracySpikesCounts", doubleAccuracySpikesCounts);
    }

    // Upper bound of main rays in one calculation, whatever density and presets ask for.
    static constexpr int kMaxRaysCount = 10000;
    static constexpr float spikeFindRate = 0.85f;

protected:
    // ---- what the 3D and 2D generators supply ----
    // Direction of the fan at `angle` degrees (rising angles run along the fan).
    virtual glm::vec3 FanDirection(float angle) const = 0;
    // Fan angle of main ray `rayNum` for this calculation.
    virtual float RayAngle(int rayNum) const = 0;
    // The generator's turn about the fan's axis, in degrees, for the world-fixed inner rays.
    virtual float FanTurn() const = 0;
    // Called once per calculation before the rays, to cache the view point's axes.
    virtual void PrepareFan() = 0;
    virtual std::optional<ConeHit> Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                        eng::LayerMask mask) const = 0;
    // The main rays of one calculation, all from the view point: one by one unless the generator
    // casts whole fans.
    virtual void CastFan(std::span<const glm::vec3> directions, float maxDistance, eng::LayerMask mask,
                         std::vector<std::optional<ConeHit>>& hits) const;
    // Distance as the filters and glass-closeness tests measure it (3D, or x-y in 2D).
    virtual float PlaneDistance(const glm::vec3& a, const glm::vec3& b) const = 0;
    // Distance from the view point to a glass vertex, for its reach.
    virtual float GlassReachBase(const glm::vec3& point) const = 0;
    virtual void RaiseHitEvent(int rayNum, const ConeHit& hit) = 0;

    // The whole calculation, shared by both generators.
    void RunCalculation(bool is2D);
    // After handlers ran mid-calculation: they may have destroyed what a lookup remembers.
    void ForgetCachedLookups() { glassCacheObject = nullptr; }

    // Fan geometry of the running calculation.
    float dynamicAngle = 0.0f;
    float halfAngle = 40.0f;
    float degreeRate = 0.0f;
    int dynamicRaysCount = 0;
    int dynamicSpikeRaysCount = 0;
    glm::vec3 viewOrigin{0.0f};
    // Looked up once per calculation.
    std::optional<ConeCaster> caster;

private:
    friend class ViewDisplay;

    // ---- calculation steps ----
    void SetVariables(bool is2D);
    void ResetVariables();
    void CompletionOfCalculation();
    float GetAverangeMaxDistance();
    bool CanRecastThisFrame();
    void CalculateTimers();
    void StaticTimer(float dt);
    void TranslucentTimer(float dt);
    void CheckUnchangingOfField();
    bool GetPermissionFromStaticDraw();
    void CountRaysLenght(float length);
    void FindOutAreThereTranslucentObjects();
    TranslucentObject* CheckTranslucencyOfObject(const ConeHit& hit);
    // The glass component of a hit object; neighbouring rays mostly meet the same object.
    TranslucentObject* GlassOf(eng::Object* obj);
    void SetPropertiesFromFields();
    void RecomputeMaskUnion();
    void RecomputeDistanceThresholds();

    // ---- casting ----
    void See(int rayNum, const std::optional<ConeHit>& hit);
    void SeeTranslucent(int rayNum, bool tracking, float newDistance, const glm::vec3& glassPoint, float transRate);
    void FindDistanceSpike(const glm::vec3& point, eng::LayerMask mask, float distance, float spikeSide);
    void FindTransparentSpike(const glm::vec3& point, float translucentRate);
    glm::vec3 AddPointAdditionalForGlass(int k, const glm::vec3& point, float rate);
    // The current ray turned k sub-steps back toward the previous one.
    glm::vec3 SubRayDirection(int k) const;

    // ---- vertex buffer ----
    void AddFOVPoint(const glm::vec3& worldPoint);
    void AddFOVPointAdditional(const glm::vec3& worldPoint);
    void StorePoint(const glm::vec3& worldPoint);
    void ReplaceOrClearPoint(int deletedPointNum, int replaceNum);
    void FilterDeleteSingleSpikes();
    void FilterClearUnnecessaryTriangles();
    void FilterZeroVectors();
    void FilterDeleteEdgeSpikes();
    float ApexDistance(const glm::vec3& v) const { return PlaneDistance(v, glm::vec3(0.0f)); }

    // ---- settings behind properties ----
    float viewingDistance = 10.0f;
    float fieldAngle = 80.0f;
    eng::LayerMask maskWall = 0;
    bool flip = false;
    bool translucentDetection = false;
    eng::LayerMask maskTranslucent = 0;
    bool isStatic = false;

    // ---- derived ----
    float minDistanceBetweenPoints = 0.01f;
    float spikeLength = 0.75f;
    float filterSpikes1 = 1.0f;
    float filterSpikes05 = 0.5f;
    eng::LayerMask maskUnion = 0;
    float proportionalRayDensity = 1.0f;
    float seeDistanceOnStart = 0.0f;
    bool useTagCheck = false;
    eng::HandlerId translucentHandler = 0;

    eng::Handle<QualityPreset> currentQualityPreset;
    eng::Handle<QualityPreset> defaultQualityPreset;
    eng::Handle<ObjectDetectorBase> objectDetector;
    std::unique_ptr<ViewDisplay> viewDisplay;
    bool fieldOfViewIsEnabled = false;
    bool missingPresetReported = false;

    // ---- vertex buffer ----
    std::vector<glm::vec3> fieldOfViewPoints;
    std::vector<MainViewPoint> mainViewPoints;
    int rayCount = 0;
    bool forceCreate = false;
    glm::mat4 worldToView{1.0f};
    eng::Object* glassCacheObject = nullptr;
    TranslucentObject* glassCacheValue = nullptr;

    // ---- per calculation and per ray ----
    bool objectsTracking = false;
    float rayAngle = 0.0f;
    glm::vec3 rayVector{0.0f, 0.0f, 1.0f};
    glm::vec3 rayBorder{0.0f};  // the current ray's push past a hit
    float lastDistance = 0.0f;
    float currentDistance = 0.0f;
    bool stareIntoTheVoid = false;
    bool isFindGlass = false;
    bool isFindGlassOnFrame = false;
    glm::vec3 lastPoint{0.0f};
    glm::vec3 lastSpike{0.0f};
    int foundSpikesCount = 0;
    int mainRaycastCount = 0;
    // The main rays of the running calculation and their hits, kept from frame to frame.
    std::vector<glm::vec3> mainDirections;
    std::vector<std::optional<ConeHit>> mainHits;
    std::vector<float> maxDistances;
    std::vector<float> sortScratch;

    // ---- double accuracy ----
    bool doubleAccuracyIsOn = false;
    float doubleAccuracyOffDelay = 0.0f;

    // ---- static mode ----
    float raysLenghtSum = 0.0f;
    float raysLenghtStartSum = 0.0f;
    float staticUpdateTimer = 0.0f;
    float delayForEnableStaticTimer = 0.0f;
    bool currentStaticStatus = false;
    bool raycastLenghtSumUnchanged = false;
    bool readyForRaycastsInStatic = false;

    // ---- glass checks ----
    float translucentCheckTimer = 0.0f;
    bool readyForTranslucentCheck = false;
    bool translucentCheckIsGoingOn = false;
};

} // namespace game
