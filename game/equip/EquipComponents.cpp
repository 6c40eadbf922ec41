// The equipment library's components that designer data can name.
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/equip/AnimatorIKLink.h"
#include "game/equip/Bullet.h"
#include "game/equip/CastIndicator.h"
#include "game/equip/EffectBase.h"
#include "game/equip/EquipmentAvatar.h"
#include "game/equip/FollowYTarget.h"
#include "game/equip/UnitAvatar.h"
#include "game/equip/UnitInventoryAbility.h"

namespace game {

ENG_REGISTER_COMPONENT(UnitAvatar);
ENG_REGISTER_COMPONENT(EquipmentAvatar);
ENG_REGISTER_COMPONENT(UnitInventoryAbility);
ENG_REGISTER_COMPONENT(CastIndicator);
ENG_REGISTER_COMPONENT(FollowYTarget);
// UnitAvatar looks this link up on its animator's object when that is not the avatar's own object.
// The link has to be placed there in the data, since the avatar only looks for it and adds none.
ENG_REGISTER_COMPONENT(AnimatorIKLink);
ENG_REGISTER_COMPONENT(EffectBase);
ENG_REGISTER_COMPONENT(Bullet);

} // namespace game
