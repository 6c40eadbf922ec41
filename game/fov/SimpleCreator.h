#pragma once
// Turns a bare object into a complete seeing guard in one step: when created it adds a quality
// preset, a 3D or 2D generator with its display settings, optionally a detector with its detection
// line, and optionally static mode, two neighbouring presets and an optimisation, then removes
// itself. On an object that already has a generator it stays and adds nothing.
#include <memory>

#include "engine/physics/Shapes.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/fov/FieldOfViewQuality.h"
#include "game/fov/ObjectDetectorBase.h"

namespace eng {
class Transform;
}

namespace game {

class MainFOVGeneratorBase;

class SimpleCreator : public eng::Component {
public:
    enum class GameType { Type3D = 0, Type2D = 1 };

    void CreateFieldOfView();
    void CreateQualityPreset(FieldOfViewQuality preset);
    void CreateGenerator();
    void CreateDisplay();
    void CreateDetector();
    void AddOptimization();

    void awake() override;

    template <class V>
    void describe(V& v) {
        v("gameType", gameType);
        v("quality", quality);
        v("viewingDistance", viewingDistance);
        v("fieldAngle", fieldAngle);
        v("unscaledTime", unscaledTime);
        v("displayIsEnabled", displayIsEnabled);
        v("maskWall", maskWall);
        v("fieldOfViewMaterial", fieldOfViewMaterial);
        v("translucentDetection", translucentDetection);
        v("maskTranslucent", maskTranslucent);
        v("detectorIsEnabled", detectorIsEnabled);
        v("detectorType", detectorType);
        v("maskObjects", maskObjects);
        v("detectionSpeed", detectionSpeed);
        v("instantDetection", instantDetection);
        v("detectionLineIsEnabled", detectionLineIsEnabled);
        v("optimizationIsEnabled", optimizationIsEnabled);
        v("staticModeIsEnabled", staticModeIsEnabled);
        v("addOptimizationComponent", addOptimizationComponent);
        v("trackingObject", trackingObject);
        v("distanceFromObjectToCamera", distanceFromObjectToCamera);
        v("generateAdditionalQualityPresets", generateAdditionalQualityPresets);
    }

    // ---- designer-set ----
    GameType gameType = GameType::Type3D;
    FieldOfViewQuality quality = FieldOfViewQuality::Normal;
    float viewingDistance = 10.0f;
    float fieldAngle = 80.0f;
    bool unscaledTime = false;
    bool displayIsEnabled = true;
    eng::LayerMask maskWall = 0;
    std::shared_ptr<eng::Material> fieldOfViewMaterial;
    bool translucentDetection = false;
    eng::LayerMask maskTranslucent = 0;
    bool detectorIsEnabled = true;
    ObjectDetectorBase::DetectorType detectorType = ObjectDetectorBase::DetectorType::Simple;
    eng::LayerMask maskObjects = 0;
    float detectionSpeed = 0.5f;
    bool instantDetection = false;
    bool detectionLineIsEnabled = true;
    bool optimizationIsEnabled = true;
    bool staticModeIsEnabled = true;
    bool addOptimizationComponent = true;
    eng::Handle<eng::Transform> trackingObject;
    float distanceFromObjectToCamera = 20.0f;
    bool generateAdditionalQualityPresets = false;

private:
    eng::Handle<MainFOVGeneratorBase> FOVGenerator;
    eng::Handle<ObjectDetectorBase> objectDetector;
};

} // namespace game
