/*
 * Gives a saved stack its display key, its catalogue definition, its unique hash and its modified
 * copies. The stack holds only a key, so GetInfo needs a running LootModule with a loaded
 * catalogue, and AddHash consults LootSaves to avoid hashes already stored.
 */
#include "game/loot/LootItem.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/nrbf/DeepCopy.h"
#include "game/loot/LootModule.h"
#include "game/loot/LootSaves.h"

namespace game {

namespace {
constexpr int32_t kHashMin = 1;
// Exclusive, so 99998 hashes exist per key and drawing stops after 399992 tries.
constexpr int32_t kHashEnd = 99999;
// Every hash of one key taken: give up drawing rather than loop for ever.
constexpr int kMaxHashDraws = 4 * (kHashEnd - kHashMin);
} // namespace

std::string LootItem::NameLevelKey() const {
    return eng::format("{0}{1}_{2}", Key(), Hash > 0 ? std::to_string(Hash) : std::string(), Level);
}

std::shared_ptr<LootItemConfig> LootItem::GetInfo() const {
    auto module = LootModule::instance();
    if (!module || !module->Config) {
        eng::Log::error("No loot catalogue to look up '" + Key() + "'");
        return nullptr;
    }
    return module->Config->GetInfo(Key());
}

LootItem& LootItem::AddHash(std::optional<int32_t> value) {
    // A given value is taken as it is, without looking for the same hash in storage.
    if (value) {
        Hash = *value;
        return *this;
    }
    auto& random = eng::Random::instance();
    for (int draw = 0; draw < kMaxHashDraws; ++draw) {
        Hash = random.range(kHashMin, kHashEnd);
        if (!LootSaves::HasHash(Key(), Hash)) return *this;
    }
    eng::Log::error("No free hash left for '" + Key() + "'");
    return *this;
}

std::shared_ptr<LootItem> LootItem::GetCopyWithChanges(const std::function<void(LootItem&)>& change) const {
    auto copy = eng::nrbf::deepCopy(*this);
    auto result = std::make_shared<LootItem>(std::move(copy));
    // The change runs on the copy, so this stack keeps its values.
    if (change) change(*result);
    return result;
}

} // namespace game
