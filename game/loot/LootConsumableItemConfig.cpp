/*
 * Links a consumable to the drop kind it turns into and applies its effect to the run state.
 * ResolveDrop has to run before OnApply for the drop to be handed out. OnApply logs the type, adds
 * the drop if there is one, and then makes the one state change that belongs to the type.
 */
#include "game/loot/LootConsumableItemConfig.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/DataError.h"
#include "game/loot/EnumText.h"

namespace game {

const char* toString(LootConsumableItemConfig::ConsumableType type) { return EnumText(type); }

// Out of line, after the value names are known to the reader.
void LootConsumableItemConfig::Read(eng::FieldReader& reader) { reader.readAll(*this); }

void LootConsumableItemConfig::ResolveDrop(const std::map<std::string, std::shared_ptr<DropItemConfig>>& drops,
                                           const std::string& file) {
    // Converting to a drop is optional: no key leaves the link empty, while an unknown key throws.
    if (convertToDropKey.empty()) return;
    auto it = drops.find(convertToDropKey);
    if (it == drops.end()) throw eng::DataError(file, key, "convertToDrop", "unknown drop '" + convertToDropKey + "'");
    convertToDrop = it->second;
}

void LootConsumableItemConfig::OnApply(IConsumableTarget& state) const {
    using T = ConsumableType;
    // A value from a file may name no type: shown as its number.
    const std::string typeText = consumable >= T::None && consumable <= T::Secrets
                                     ? std::string(toString(consumable))
                                     : std::to_string(static_cast<int32_t>(consumable));
    eng::Log::info(eng::format("APPLYING Consumable {0}", typeText));
    // The link does not own the kind, so it yields a drop only while the kind is alive elsewhere.
    // This comes before the switch because its cases return.
    if (auto drop = convertToDrop.lock()) state.AppendCollectedDrop(std::make_shared<DropItem>(drop, 1));
    switch (consumable) {
    case T::Armor: state.SetHasArmor(); return;
    case T::Medicine: state.SetHasMedicine(); return;
    case T::Pills: state.RestoreHealth(); return;
    case T::Post: state.AddContractPosted(); return;
    case T::Muffler: state.SetMufflerPower(consumableValue); return;
    case T::Newspaper: state.SetHasNewspaper(); return;
    case T::Secrets: state.AddPlayerLevel(GetSecretsLevel(state.Floor())); return;
    case T::None: break;
    }
    // Reached by None and by numbers that name no type, since every other case has returned. A
    // drop added above stays added.
    eng::Log::error(eng::format("ConsumableType {0} not implemented...", typeText));
}

} // namespace game
