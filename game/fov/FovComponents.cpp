// The view-cone types designer data can name: generators with their presets, detectors, targets,
// the cone's visibility report, the optimisation, the detection lines and the one-shot set-up.
#include "engine/data/ComponentRegistry.h"
#include "game/fov/DetectionLine.h"
#include "game/fov/FOVOptimization.h"
#include "game/fov/FovEnumNames.h"
#include "game/fov/MainFOVGenerator.h"
#include "game/fov/MainFOVGenerator2D.h"
#include "game/fov/ObjectDetector.h"
#include "game/fov/ObjectDetector2D.h"
#include "game/fov/QualityPreset.h"
#include "game/fov/SimpleCreator.h"
#include "game/fov/VisibleChecker.h"

namespace game {

ENG_REGISTER_COMPONENT(QualityPreset);
ENG_REGISTER_COMPONENT(MainFOVGenerator);
ENG_REGISTER_COMPONENT(MainFOVGenerator2D);
ENG_REGISTER_COMPONENT(ObjectDetector);
ENG_REGISTER_COMPONENT(ObjectDetector2D);
ENG_REGISTER_COMPONENT(DetectableObject);
ENG_REGISTER_COMPONENT(VisibleChecker);
ENG_REGISTER_COMPONENT(FOVOptimization);
ENG_REGISTER_COMPONENT(DetectionLine);
ENG_REGISTER_COMPONENT(SimpleCreator);

} // namespace game
