/*
 * Ties a weapon rig to its unit, swaps the shown weapon model and, for the player, lets the weapon
 * body follow the hips' height. awake looks up the owner among the parents, and update does
 * nothing without it.
 */
#include "game/units/EquipAvatar.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/math/Vectors.h"
#include "game/units/Avatar.h"
#include "game/units/Unit.h"

namespace game {

ENG_REGISTER_COMPONENT(EquipAvatar);

void EquipAvatar::awake() {
    attackTrigger = std::make_unique<AnimTrigger>("attack", animator);
    attackMeleeTrigger = std::make_unique<AnimTrigger>("attack_melee", animator);
    attackIsReady = std::make_unique<AnimBoolValue>("is_ready", animator, false);
    owner = eng::Handle<Unit>(object().getComponentInParent<Unit>());
}

void EquipAvatar::SetEquip(const eng::Handle<EquipModel>& equipModel, Unit& self) {
    bool updated = false;
    const eng::Handle<EquipModel> shown = equip.SetView(equipModel, updated);
    if (updated && shown) shown->Setup(self);
}

void EquipAvatar::update() {
    if (!useDempher) return;
    Unit* u = owner.get();
    if (!u || !u->isPlayer) return;
    if (!ownerHip) {
        Avatar* a = u->avatar.get();
        if (a) ownerHip = a->hipBone;
        // A missing hip bone or body switches the damper off, so the lookup is not repeated each
        // frame.
        if (!ownerHip || !dempherBody) {
            useDempher = false;
            return;
        }
    }
    eng::Transform* body = dempherBody.get();
    eng::Transform* hip = ownerHip.get();
    if (!body || !hip) return;
    const float dt = eng::Time::deltaTime();
    const float hipHeight = hip->position().y;
    // hipPosition trails the real hip height, and the gap is scaled into the offset: 0.1 with
    // dempherValue 2 gives 0.2, while 0.4 is cut from 0.8 to 0.5.
    hipPosition = eng::lerp(hipPosition, hipHeight, eng::clamp01(0.5f * dt));
    const float offset = std::clamp((hipHeight - hipPosition) * dempherValue, -0.5f, 0.5f);
    glm::vec3 p = body->position();
    p.y = eng::lerp(p.y, bodyBasePosOffset + offset, eng::clamp01(dt * dempherPower));
    body->setPosition(p);
}

} // namespace game
