#pragma once
// The weapon rig a unit shows for one kind of weapon: an armed pose with its own animator, the
// shown weapon model, hand grips and an optional damper that lets the weapon-holding body bob with
// the hips.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/entities/AnimTrigger.h"
#include "game/entities/AnimValue.h"
#include "game/entities/PrefabView.h"
#include "game/units/EquipModel.h"

namespace game {

class Unit;

class EquipAvatar : public eng::Component {
public:
    eng::Handle<eng::Animator> animator;
    PrefabView<EquipModel> equip;
    eng::Handle<eng::Transform> handConnectorRight, handConnectorLeft;
    float handConnectorRightPower = 1, handConnectorLeftPower = 1;
    bool useDempher = false;
    eng::Handle<eng::Transform> dempherBody;
    float dempherValue = 0, dempherPower = 0;
    eng::Handle<Unit> owner;
    eng::Handle<eng::Transform> ownerHip;
    float bodyBasePosOffset = 0;
    float hipPosition = 0;
    std::unique_ptr<AnimTrigger> attackTrigger, attackMeleeTrigger;
    std::unique_ptr<AnimBoolValue> attackIsReady;

    void SetEquip(const eng::Handle<EquipModel>& equipModel, Unit& self);

    void awake() override;
    void update() override;

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("animator", animator);
        v("equip", equip);
        v("handConnectorRight", handConnectorRight);
        v("handConnectorLeft", handConnectorLeft);
        v("handConnectorRightPower", handConnectorRightPower);
        v("handConnectorLeftPower", handConnectorLeftPower);
        v("useDempher", useDempher);
        v("dempherBody", dempherBody);
        v("dempherValue", dempherValue);
        v("dempherPower", dempherPower);
        v("bodyBasePosOffset", bodyBasePosOffset);
    }
};

} // namespace game
