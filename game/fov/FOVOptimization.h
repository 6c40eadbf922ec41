#pragma once
// Lowers the cost of a view cone by rules: when the tracked object (normally the camera) is far,
// the cone is off screen, or the guard stands still, the cone's presets drop levels of detail, cap
// them, step down to a lower preset or the cone stops being drawn. Four handlers combine the rules
// of their kind each frame and touch presets or display only when their result changes. Sits beside
// a generator, which must be added first.
#include <limits>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/fov/FieldOfViewQuality.h"

namespace eng {
class Transform;
}

namespace game {

class MainFOVGeneratorBase;
class QualityPreset;

class FOVOptimization : public eng::Component {
public:
    // After the generator on the same object in every phase.
    static constexpr int hookOrder = 1;

    enum class OptimizationOptionType { TargetDistance = 0, RenderIsDisabled = 1, NoMove = 2, NoMoveAndRotation = 3 };
    enum class OptimizationMode { ReduceViewLOD = 0, LimitViewLOD = 1, ReduceQualityPreset = 2, TurnOff = 3 };

    // One rule: a condition and what it changes in the cone.
    class OptimizationOption {
    public:
        OptimizationOption() = default;
        OptimizationOption(OptimizationOptionType type, OptimizationMode optimizationMode, float distance,
                           int maxLimitLOD, int reductionLOD, int reduceQuality);

        float Distance() const { return distance; }
        void SetDistance(float value);
        int MaxLimitLOD() const { return maxLimitLOD; }
        void SetMaxLimitLOD(int value);
        int ReductionLOD() const { return reductionLOD; }
        void SetReductionLOD(int value);
        int ReductionQuality() const { return reductionQuality; }
        void SetReductionQuality(int value);
        void SetPropertiesFromFields();

        bool CheckOptimizationConditions(float targetDistance, bool fieldOfViewVisible, bool noMove,
                                         bool noRotation) const;

        template <class V>
        void describe(V& v) {
            v("Type", Type);
            v("distance", distance);
            v("Mode", Mode);
            v("maxLimitLOD", maxLimitLOD);
            v("reductionLOD", reductionLOD);
            v("reductionQuality", reductionQuality);
        }

        OptimizationOptionType Type = OptimizationOptionType::TargetDistance;
        float distance = 10.0f;
        OptimizationMode Mode = OptimizationMode::LimitViewLOD;
        int maxLimitLOD = 0;
        int reductionLOD = -1;
        int reductionQuality = -1;
    };

    // One effect: combines the rules of its mode and applies the result on a change.
    class IOptimizationMode {
    public:
        virtual ~IOptimizationMode() = default;
        virtual void CalculateOptimization(float distance, bool fieldOfViewVisible, bool noMove, bool noRotation) = 0;
    };
    class OptimizationReduceViewLOD;
    class OptimizationLimitViewLOD;
    class OptimizationReduceQualityPreset;
    class OptimizationTurnOff;

    static constexpr float kFarAway = std::numeric_limits<float>::max();

    FOVOptimization();
    ~FOVOptimization() override;

    bool OptimizationIsEnabled() const { return optimizationIsEnabled; }
    const std::vector<eng::Handle<QualityPreset>>& SortedQualityPresets() const { return sortedQualityPresets; }
    MainFOVGeneratorBase* FieldOfView() const { return fieldOfView.get(); }
    bool NoMove() const { return noMove; }
    bool NoRotation() const { return noRotation; }
    bool FieldOfViewIsVisibleByCamera() const { return fieldOfViewIsVisibleByCamera; }

    void TurnOn();
    // Suspends the rules and restores the presets and the display.
    void TurnOff();

    // The standard rule sets; each replaces the tracking objects by [trackingObject] (empty allowed).
    void SetOptimizationLowQuality(eng::Handle<eng::Transform> trackingObject, float distanceToCamera);
    void SetOptimizationNormalQuality(eng::Handle<eng::Transform> trackingObject, float distanceToCamera);
    void SetOptimizationHighQuality(eng::Handle<eng::Transform> trackingObject, float distanceToCamera);
    // The editor's commands: the main camera and twice the viewing distance, with a log line.
    void SetOptimizationLowQualityContextMenu();
    void SetOptimizationNormalQualityContextMenu();
    void SetOptimizationHighQualityContextMenu();

    // Keeps every designer value in range.
    void SetProperties();
    // The lower quality `reduction` steps below the default preset, among the sorted presets.
    FieldOfViewQuality DefineLowerQuality(int reduction) const;

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

    template <class V>
    void describe(V& v) {
        v("trackingObjects", trackingObjects);
        v("autoSelectMainCamera", autoSelectMainCamera);
        v("calculateFromViewMaxDistance", calculateFromViewMaxDistance);
        v("optimizationOptions", optimizationOptions);
        v("positionCalculateInaccuracy", positionCalculateInaccuracy);
        v("rotationCalculateInaccuracy", rotationCalculateInaccuracy);
        v("optimizationSmoothing", optimizationSmoothing);
    }

    // ---- designer-set ----
    std::vector<eng::Handle<eng::Transform>> trackingObjects;
    bool autoSelectMainCamera = false;
    bool calculateFromViewMaxDistance = true;
    std::vector<OptimizationOption> optimizationOptions;
    float positionCalculateInaccuracy = 0.1f;
    float rotationCalculateInaccuracy = 1.0f;
    float optimizationSmoothing = 0.1f;

private:
    void DefineMovementOrStayOnUpdate();
    void CalculateOptimization();
    float TrackingDistance() const;
    void OnVisibilityChanged(bool visible) { fieldOfViewIsVisibleByCamera = visible; }
    void ContextMenu(void (FOVOptimization::*factory)(eng::Handle<eng::Transform>, float), const char* quality);
    void ReplaceRules(eng::Handle<eng::Transform> trackingObject, bool fromViewMax,
                      std::vector<OptimizationOption> rules);

    std::vector<eng::Handle<QualityPreset>> sortedQualityPresets;
    std::vector<std::unique_ptr<IOptimizationMode>> optimizationModes;
    eng::Handle<MainFOVGeneratorBase> fieldOfView;
    eng::Handle<eng::Component> visibleChecker;
    bool hasMoveOptimization = false;
    bool noMove = false;
    bool noRotation = false;
    glm::vec3 lastPosition{0.0f};
    glm::vec3 lastRotation{0.0f};
    bool fieldOfViewIsVisibleByCamera = false;
    bool optimizationIsEnabled = false;
    float moveOptimizationDelay = 0.0f;
    float rotationOptimizationDelay = 0.0f;
};

} // namespace game
