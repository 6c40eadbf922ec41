// The demonstration components designer data can name.
#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/fov/MainFOVGenerator2D.h"
#include "game/fov/ObjectDetectorBase.h"
#include "game/fov/demo/CameraChanger.h"
#include "game/fov/demo/CameraMover.h"
#include "game/fov/demo/ConeTriggers.h"
#include "game/fov/demo/DoorOpen.h"
#include "game/fov/demo/LightTriggers.h"
#include "game/fov/demo/MaterialChanger.h"
#include "game/fov/demo/MovementCamera.h"
#include "game/fov/demo/MovementNPC.h"
#include "game/fov/demo/PointAI.h"
#include "game/fov/demo/PointFingerAnimation.h"

namespace game {

ENG_REGISTER_COMPONENT(CameraChanger);
ENG_REGISTER_COMPONENT(CameraMover);
ENG_REGISTER_COMPONENT(DoorOpen);
// ShadowTrigger and LightTrigger take their multiplier and its describe from TargetRateTrigger,
// whose pure virtual Enter and Leave keep it from being created itself, so the two concrete types
// are registered instead.
ENG_REGISTER_COMPONENT(LightTrigger);
ENG_REGISTER_COMPONENT(ShadowTrigger);
ENG_REGISTER_COMPONENT(MaterialChanger);
ENG_REGISTER_COMPONENT(MovementCamera);
ENG_REGISTER_COMPONENT(MovementCamera2D);
ENG_REGISTER_COMPONENT(MovementNPC);
ENG_REGISTER_COMPONENT(MovementNPC2D);
// Both guard types hold their path as handles to this one stop type; the 2D guard uses its
// position and time but does not read lookAt.
ENG_REGISTER_COMPONENT(PointAI);
ENG_REGISTER_COMPONENT(PointFingerAnimation);
// ConeChangeTrigger is abstract as well; its growth and shrink rates are constants in the
// subclasses, not described values.
ENG_REGISTER_COMPONENT(ScanerTrigger);
ENG_REGISTER_COMPONENT(SeeDistanceTrigger);

} // namespace game
