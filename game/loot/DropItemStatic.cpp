/*
 * Builds new lists of drops from carried counts, from other lists or for display, without keeping
 * any state. GetLoot filters by kind, Merge adds up counts per key, and ToSimpleViewData turns
 * drops into icon and text. Drops in the results are new objects that share their kind record with
 * the input.
 */
#include "game/loot/DropItemStatic.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Format.h"

namespace game {

DropItemStatic::Drops DropItemStatic::GetLoot(const Carried& carried, std::optional<bool> isCollectedDrop,
                                              const std::vector<std::shared_ptr<DropItemConfig>>& nonCollected) {
    Drops out;
    for (const auto& [config, count] : carried) {
        if (!config) continue;
        if (isCollectedDrop) {
            const bool stays = std::any_of(nonCollected.begin(), nonCollected.end(),
                                           [&](const auto& kind) { return kind && kind->key == config->key; });
            // With true, a listed kind is skipped (true == true); with false, an unlisted one is
            // (false == false). Without a choice this test never runs.
            if (stays == *isCollectedDrop) continue;
        }
        // The drops handed out share the kind records, which nothing changes during a run.
        out.push_back(std::make_shared<DropItem>(std::const_pointer_cast<DropItemConfig>(config), count));
    }
    return out;
}

DropItemStatic::Drops DropItemStatic::ToItemsList(
    const std::vector<std::pair<std::shared_ptr<DropItemConfig>, int32_t>>& loot) {
    Drops out;
    out.reserve(loot.size());
    for (const auto& [config, count] : loot) out.push_back(std::make_shared<DropItem>(config, count));
    return out;
}

DropItemStatic::Drops DropItemStatic::Merge(const Drops& items, const Drops& secondItems) {
    Drops out;
    // Points into the clones owned by `out`. Growth of the vector moves the shared pointers, not
    // the drops, so these stay valid.
    std::map<std::string, DropItem*> byKey;
    for (const Drops* list : {&items, &secondItems}) {
        for (const auto& drop : *list) {
            if (!drop || !drop->config) continue;
            auto it = byKey.find(drop->config->key);
            if (it == byKey.end()) {
                // Cloned because later counts are added to this object; the caller's own drop must
                // keep its count.
                out.push_back(drop->Clone());
                byKey.emplace(drop->config->key, out.back().get());
            } else {
                // Saturates: a count from outside never wraps round.
                const int64_t sum = static_cast<int64_t>(it->second->count) + drop->count;
                // The sum is taken in 64 bits first: 2147483647 + 1 gives 2147483648, which is
                // clamped back to 2147483647.
                it->second->count = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
            }
        }
    }
    return out;
}

std::vector<std::shared_ptr<SimpleItemData>> DropItemStatic::ToSimpleViewData(const Drops& items,
                                                                              bool alwaysIncludeCount) {
    std::vector<std::shared_ptr<SimpleItemData>> out;
    for (const auto& drop : items) {
        if (!drop) continue;
        auto data = std::make_shared<SimpleItemData>();
        // A drop without a kind still gets an entry, with an empty image, while a null drop gets
        // none.
        data->Image = drop->config ? drop->config->icon : "";
        data->Content = alwaysIncludeCount || drop->count > 1 ? eng::format("{0}", drop->count) : "";
        out.push_back(std::move(data));
    }
    return out;
}

} // namespace game
