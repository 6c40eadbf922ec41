#pragma once
// The settings shared by every unit (designer data): the fallback blows, the level and experience
// curve, the move-point distance, the physics masks and the hit and shot templates.
#include <memory>

#include "engine/math/Color.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "game/loot/LootWeaponItemConfig.h"

namespace game {

class UnitsSetupConfig {
public:
    using AttackParams = LootWeaponItemConfig::AttackParams;

    std::shared_ptr<LootWeaponItemConfig> meleeDefault;     // bare hands
    std::shared_ptr<LootWeaponItemConfig> meleeWithWeapon;  // a blow with a held gun
    float powerLevelExp = 1.5f;
    float powerLevelAdd = 0.0f;
    float expStartTarget = 10.0f;
    float unitsKillToUp = 5.0f;
    float expTargetExp = 2.0f;
    float pointerDistance = 2.0f;
    eng::LayerMask obstacleMask = 0;
    eng::LayerMask walkObstacleMask = 0;
    eng::LayerMask walkObstacleMaskWithoutUnits = 0;
    eng::Handle<eng::Object> damageParticleEffect;
    eng::Handle<eng::Object> bulletTracerPrefab;
    eng::Color lineColor{1, 0, 0, 1};

    // The attack parameters of a setup weapon, sharing its lifetime; none without the weapon.
    static std::shared_ptr<const AttackParams> ParamsOf(const std::shared_ptr<LootWeaponItemConfig>& weapon) {
        if (!weapon) return nullptr;
        return std::shared_ptr<const AttackParams>(weapon, &weapon->attackParams);
    }
    std::shared_ptr<const AttackParams> meleeDefaultParams() const { return ParamsOf(meleeDefault); }
    std::shared_ptr<const AttackParams> meleeWithWeaponParams() const { return ParamsOf(meleeWithWeapon); }

    // The scalar and template fields; the two weapons are linked by key by the loader.
    template <class V>
    void describe(V& v) {
        v("powerLevelExp", powerLevelExp);
        v("powerLevelAdd", powerLevelAdd);
        v("expStartTarget", expStartTarget);
        v("unitsKillToUp", unitsKillToUp);
        v("expTargetExp", expTargetExp);
        v("pointerDistance", pointerDistance);
        v("obstacleMask", obstacleMask);
        v("walkObstacleMask", walkObstacleMask);
        v("walkObstacleMaskWithoutUnits", walkObstacleMaskWithoutUnits);
        v("damageParticleEffect", damageParticleEffect);
        v("bulletTracerPrefab", bulletTracerPrefab);
        v("lineColor", lineColor);
    }
};

} // namespace game
