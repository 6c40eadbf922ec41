#pragma once
// Items the player takes into a run as equipment, sorted into the slot group they fill.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/loot/LootItemConfig.h"

namespace game {
enum class UsableGroup : int32_t { None = 0, MeleeWeapon = 1, GunWeapon = 2, ElevatorUsed = 3 };
} // namespace game

template <>
struct eng::EnumNames<game::UsableGroup> {
    static constexpr std::array<std::pair<std::string_view, game::UsableGroup>, 4> values{
        {{"None", game::UsableGroup::None},
         {"MeleeWeapon", game::UsableGroup::MeleeWeapon},
         {"GunWeapon", game::UsableGroup::GunWeapon},
         {"ElevatorUsed", game::UsableGroup::ElevatorUsed}}};
};

namespace game {

class UsableLootItemConfig : public LootItemConfig {
public:
    UsableGroup group = UsableGroup::None;

    template <class V>
    void describe(V& v) {
        LootItemConfig::describe(v);
        v("group", group);
    }
    void Read(eng::FieldReader& reader) override { reader.readAll(*this); }

protected:
    UsableLootItemConfig() = default;
};

} // namespace game
