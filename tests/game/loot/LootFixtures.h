#pragma once
// Shared pieces of the loot tests: item stacks, a saved game record stand-in and a catalogue made
// in code.
#include <memory>
#include <string>

#include "game/core/CurrencyDouble.h"
#include "game/loot/ILootGameSaves.h"
#include "game/loot/LootConfig.h"
#include "game/loot/LootItem.h"

namespace loottest {

inline std::shared_ptr<game::LootItem> stack(const std::string& key, double count, int32_t hash = 0, int32_t level = 0) {
    auto item = std::make_shared<game::LootItem>();
    item->ItemKey = key;
    item->Count = count;
    item->Hash = hash;
    item->Level = level;
    return item;
}

// The saved game as the items see it, kept in memory; counts its saves.
class FakeGameSaves : public game::ILootGameSaves {
public:
    int32_t AreaNum() const override { return areaNum; }
    double Money() const override { return money.Value(); }
    void ChangeCurrenciesAndSave(const std::function<void(game::CurrencyDouble&, game::CurrencyDouble&,
                                                          game::CurrencyDouble&)>& change) override {
        change(money, crystals, reputation);
        ++saves;
    }

    int32_t areaNum = 0;
    game::CurrencyDouble money, crystals, reputation;
    int saves = 0;
};

// A definition of that kind in the catalogue.
template <class T = game::LootItemConfig>
std::shared_ptr<T> addItem(game::LootConfig& config, const std::string& key, float price) {
    auto item = std::make_shared<T>();
    item->key = key;
    item->price = price;
    config.items.push_back(item);
    config.Prepare();
    return item;
}

} // namespace loottest
