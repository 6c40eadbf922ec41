#pragma once
// The field's designer data (data/field/field.json): the floor-seed constants, the props that carry
// basic loot and their icons, the drop kinds the field hands out, the player's spawn set and the
// enemy sets by the key a contract's unit-set choice names. Loading is strict: a bad value throws
// eng::DataError naming the file, the record and the field.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/loot/DropItemConfig.h"
#include "game/units/UnitsData.h"

namespace game {

class SpyField;

struct SpyFieldData {
    // A spawn set as written: persons by key.
    struct UnitSetRecord {
        std::string key;
        int count = 1;
        glm::ivec2 level{0, 0};
        std::vector<std::string> persons;
        float walkRestrict = 0.0f;

        template <class V>
        void describe(V& v) {
            v("key", key);
            v("count", count);
            v("level", level);
            v("persons", persons);
            v("walkRestrict", walkRestrict);
        }
    };

    int32_t basicSeed = 0;
    int32_t contractSeed = 0;
    std::vector<std::string> envTypesExp, envTypesHeal, envTypesMoney;
    std::string envIcoExp, envIcoHeal, envIcoMoney;
    std::string dropCrystal, dropCase, dropMoney, dropMedicine;
    std::vector<std::string> nonCollectedDrops;
    // Template names of the pickup, the hit text and the hit flash.
    std::string dropPrefab, hitInfoPrefab, hitEffectPrefab;
    int32_t obstacleMask = 0;
    UnitSetRecord playerSetup;
    std::string playerStats;
    std::map<std::string, std::vector<UnitSetRecord>> enemySets;

    template <class V>
    void describe(V& v) {
        v("basicSeed", basicSeed);
        v("contractSeed", contractSeed);
        v("envTypesExp", envTypesExp);
        v("envTypesHeal", envTypesHeal);
        v("envTypesMoney", envTypesMoney);
        v("envIcoExp", envIcoExp);
        v("envIcoHeal", envIcoHeal);
        v("envIcoMoney", envIcoMoney);
        v("dropCrystal", dropCrystal);
        v("dropCase", dropCase);
        v("dropMoney", dropMoney);
        v("dropMedicine", dropMedicine);
        v("nonCollectedDrops", nonCollectedDrops);
        v("dropPrefab", dropPrefab);
        v("hitInfoPrefab", hitInfoPrefab);
        v("hitEffectPrefab", hitEffectPrefab);
        v("obstacleMask", obstacleMask);
        v("playerSetup", playerSetup);
        v("playerStats", playerStats);
        v("enemySets", enemySets);
    }

    // Reads the file and sets the field's designer values from it, linking persons, stats and drop
    // kinds to the loaded unit data and drop kinds. A view template not loaded yet is left out with a
    // warning; one of the wrong kind throws.
    static void Apply(SpyField& field, const std::string& relativePath, const UnitsData& units,
                      const std::map<std::string, std::shared_ptr<DropItemConfig>>& drops);
};

} // namespace game
