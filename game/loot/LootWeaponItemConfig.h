#pragma once
// A weapon: equipment whose stack count is its uses left, with the parameters the attack routine
// runs on. Worn weapons fight with the damage bonus of their wear class.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "game/loot/UsableLootItemConfig.h"

namespace game {

class LootWeaponItemConfig : public UsableLootItemConfig {
public:
    // Sounds are named by their sound key; playback resolves the key.
    struct AttackParams {
        eng::Handle<eng::Object> prefabWeapon;  // equipment model template
        eng::Handle<eng::Object> prefabAvatar;  // equipment avatar template
        float damage = 1;
        float range = 1;
        float attackTime = 1;
        float attackLoudness = 0;
        float prepareTime = 0;
        glm::vec2 rangeFading{0.0f};
        bool isStandToShot = false;
        bool nonMeleeAvailable = false;
        int32_t brustCount = 0;
        float brustTimeout = 0;
        float hitTimePoint = 1;
        bool isFreeWalk = false;
        bool isCritOnly = false;
        std::string audioPrepare;
        std::string audioShot;
        std::string audioShotMuffler;
        std::string audioReady;
        bool audioUseMissSound = false;
        std::string audioMiss;

        template <class V>
        void describe(V& v) {
            v("prefabWeapon", prefabWeapon);
            v("prefabAvatar", prefabAvatar);
            v("damage", damage);
            v("range", range);
            v("attackTime", attackTime);
            v("attackLoudness", attackLoudness);
            v("prepareTime", prepareTime);
            v("rangeFading", rangeFading);
            v("isStandToShot", isStandToShot);
            v("nonMeleeAvailable", nonMeleeAvailable);
            v("brustCount", brustCount);
            v("brustTimeout", brustTimeout);
            v("hitTimePoint", hitTimePoint);
            v("isFreeWalk", isFreeWalk);
            v("isCritOnly", isCritOnly);
            v("audioPrepare", audioPrepare);
            v("audioShot", audioShot);
            v("audioShotMuffler", audioShotMuffler);
            v("audioReady", audioReady);
            v("audioUseMissSound", audioUseMissSound);
            v("audioMiss", audioMiss);
        }

        AttackParams Clone() const { return *this; }
    };

    AttackParams attackParams;

    template <class V>
    void describe(V& v) {
        UsableLootItemConfig::describe(v);
        v("attackParams", attackParams);
    }
    void Read(eng::FieldReader& reader) override { reader.readAll(*this); }

    // The parameters for a weapon with that many uses left: with its wear class's damage bonus,
    // when the game loot module gives one.
    AttackParams GetAttackParamsBy(int32_t usageCount) const;
};

} // namespace game
