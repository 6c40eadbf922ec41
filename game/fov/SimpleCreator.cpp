/*
 * Assembles a working view cone from the designer's fields, in an order that matters because each
 * step uses what an earlier one left on the object. The preset for the chosen quality is added
 * first, so it is there when the generator is switched to that quality. CreateGenerator then
 * stores the FOVGenerator handle through which the display and optimisation steps reach the cone.
 * The detector and the optimisation are optional and come last.
 */
#include "game/fov/SimpleCreator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/fov/DetectionLine.h"
#include "game/fov/FOVOptimization.h"
#include "game/fov/MainFOVGenerator.h"
#include "game/fov/MainFOVGenerator2D.h"
#include "game/fov/ObjectDetector.h"
#include "game/fov/ObjectDetector2D.h"
#include "game/fov/QualityPreset.h"

namespace game {

using Q = FieldOfViewQuality;

void SimpleCreator::awake() {
    if (getComponent<MainFOVGeneratorBase>()) return;
    CreateFieldOfView();
    // Must stay the last statement: this component is destroyed here, so no member may be touched
    // afterwards.
    eng::destroyImmediate(*this);
}

void SimpleCreator::CreateFieldOfView() {
    // The limited values are written back to the fields, so every later step reads the same
    // numbers: a distance of 250 becomes 100 and an angle of 5 becomes 10. A step called on its
    // own skips this limiting.
    viewingDistance = std::clamp(viewingDistance, 1.0f, 100.0f);
    fieldAngle = std::clamp(fieldAngle, 10.0f, 360.0f);
    detectionSpeed = std::clamp(detectionSpeed, 0.0f, 10.0f);
    CreateQualityPreset(quality);
    CreateGenerator();
    CreateDisplay();
    if (detectorIsEnabled) CreateDetector();
    if (optimizationIsEnabled) AddOptimization();
}

// Each call adds another preset instead of replacing one, which is how AddOptimization puts
// several qualities side by side.
void SimpleCreator::CreateQualityPreset(FieldOfViewQuality preset) {
    QualityPreset& p = object().addComponent<QualityPreset>();
    switch (preset) {
        case Q::Potato: p.SetPotatoQuality(viewingDistance); break;
        case Q::Mobile: p.SetMobileQuality(viewingDistance); break;
        case Q::Low: p.SetLowQuality(viewingDistance); break;
        case Q::Normal: p.SetNormalQuality(viewingDistance); break;
        case Q::High: p.SetHighQuality(viewingDistance); break;
        case Q::Ultra: p.SetUltraQuality(viewingDistance); break;
    }
    // Set after the factory call so that this choice of clock is the one that stays, for the
    // neighbouring presets too.
    p.updateMode = unscaledTime ? UpdateMode::EveryUpdateUnscaled : UpdateMode::EveryUpdateWithPause;
}

void SimpleCreator::CreateGenerator() {
    MainFOVGeneratorBase& gen = gameType == GameType::Type3D
                                    ? static_cast<MainFOVGeneratorBase&>(object().addComponent<MainFOVGenerator>())
                                    : object().addComponent<MainFOVGenerator2D>();
    gen.SetViewingDistance(viewingDistance);
    gen.SetFieldAngle(fieldAngle);
    gen.defaultQualityOnStart = quality;
    gen.ChangeQuality(quality, true, true);
    // CreateDisplay and AddOptimization dereference this handle without a check, so neither may
    // run before this method.
    FOVGenerator = gen;
}

void SimpleCreator::CreateDisplay() {
    MainFOVGeneratorBase& gen = *FOVGenerator;
    gen.SetMaskWall(maskWall);
    if (fieldOfViewMaterial) gen.FieldOfViewMaterial = fieldOfViewMaterial;
    if (translucentDetection) gen.SetMaskTranslucent(maskTranslucent);
    gen.SetTranslucentDetection(translucentDetection);
    if (!displayIsEnabled) gen.DisableDisplay(true);
}

void SimpleCreator::CreateDetector() {
    ObjectDetectorBase& d = gameType == GameType::Type3D
                                ? static_cast<ObjectDetectorBase&>(object().addComponent<ObjectDetector>())
                                : object().addComponent<ObjectDetector2D>();
    d.SetThisDetectorType(detectorType);
    d.maskObjects = maskObjects;
    d.SetDetectionSpeed(detectionSpeed);
    // A target fades at half the speed it is detected: 0.5 gives 0.25, and the upper limit of 10
    // gives 5.
    d.SetFadingSpeed(0.5f * detectionSpeed);
    d.SetAlwaysInstantDetection(instantDetection);
    d.UnscaledTimer = unscaledTime;
    objectDetector = d;
    if (detectionLineIsEnabled) object().addComponent<DetectionLine>().UnscaledTime = unscaledTime;
}

void SimpleCreator::AddOptimization() {
    FOVGenerator->SetIsStatic(staticModeIsEnabled);
    // Normal gains the presets one step above and one below. Potato has nothing beneath it and
    // Ultra nothing above, so each takes the two nearest on its open side. The casts rely on the
    // qualities having consecutive values with those two at the ends.
    if (generateAdditionalQualityPresets) {
        switch (quality) {
            case Q::Potato:
                CreateQualityPreset(Q::Mobile);
                CreateQualityPreset(Q::Low);
                break;
            case Q::Ultra:
                CreateQualityPreset(Q::High);
                CreateQualityPreset(Q::Normal);
                break;
            default:
                CreateQualityPreset(static_cast<Q>(static_cast<int>(quality) + 1));
                CreateQualityPreset(static_cast<Q>(static_cast<int>(quality) - 1));
                break;
        }
    }
    // Static mode and the extra presets are already applied by now; they don't depend on the
    // optimisation component.
    if (!addOptimizationComponent) return;
    FOVOptimization& opt = object().addComponent<FOVOptimization>();
    switch (quality) {
        case Q::Potato:
        case Q::Mobile: opt.SetOptimizationLowQuality(trackingObject, distanceFromObjectToCamera); break;
        case Q::Low:
        case Q::Normal: opt.SetOptimizationNormalQuality(trackingObject, distanceFromObjectToCamera); break;
        case Q::High:
        case Q::Ultra: opt.SetOptimizationHighQuality(trackingObject, distanceFromObjectToCamera); break;
    }
    // Only a warning: the optimisation component has been added and stays, with no object to
    // track.
    if (!trackingObject)
        eng::Log::warning("TrackingObject is null (SimpleCreator created field of view in " + object().name() + ").");
}

} // namespace game
