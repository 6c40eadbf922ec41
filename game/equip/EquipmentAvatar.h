#pragma once
// A weapon rig on a character: where the hands hold it, with how much weight, and its animator's
// attack triggers, with a random pick among the attack animations that never repeats the last one.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/equip/AnimatorParameterZelmar.h"

namespace eng {
class Animator;
class Transform;
} // namespace eng

namespace game {

class EquipmentAvatar : public eng::Component {
public:
    // An attack that takes `time` seconds (0: the animation's own speed).
    void Attack(float time, bool special);
    void StopAttack();

    template <class V>
    void describe(V& v) {
        v("animator", animator);
        v("handConnectorRight", handConnectorRight);
        v("handConnectorLeft", handConnectorLeft);
        v("handConnectorRightPower", handConnectorRightPower);
        v("handConnectorLeftPower", handConnectorLeftPower);
        v("animAttacksCount", animAttacksCount);
        v("animAttacksSpecialCount", animAttacksSpecialCount);
    }

    eng::Handle<eng::Animator> animator;
    eng::Handle<eng::Transform> handConnectorRight;
    eng::Handle<eng::Transform> handConnectorLeft;
    float handConnectorRightPower = 1.0f;
    float handConnectorLeftPower = 1.0f;
    int animAttacksCount = 0;
    int animAttacksSpecialCount = 0;

    AnimatorParameterZelmar animAttack{"attack"};
    AnimatorParameterZelmar animAttackSpeed{"attack_speed"};
    AnimatorParameterZelmar animAttackSpecial{"hardattack"};
    AnimatorParameterZelmar animStopAttack{"stop_attack"};
    AnimatorParameterZelmar animRandom{"random"};
};

} // namespace game
