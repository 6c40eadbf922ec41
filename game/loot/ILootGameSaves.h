#pragma once
// What the items need of the saved game record, which lives above this folder: the current area
// and a saved change of the three currencies. The saved game holder implements it and registers
// itself when it loads; without one, rewards draw for area 0 and currency items change nothing.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "game/core/CurrencyDouble.h"

namespace game {

class ILootGameSaves {
public:
    virtual ~ILootGameSaves() = default;
    virtual int32_t AreaNum() const = 0;
    virtual double Money() const = 0;
    // Changes the currencies and saves the whole record.
    virtual void ChangeCurrenciesAndSave(
        const std::function<void(CurrencyDouble& money, CurrencyDouble& crystals, CurrencyDouble& reputation)>& change) = 0;

    // The registered saved record, or none.
    static std::shared_ptr<ILootGameSaves> Current() { return eng::Engine::get<Slot>().current.lock(); }
    static void Register(std::weak_ptr<ILootGameSaves> saves) { eng::Engine::get<Slot>().current = std::move(saves); }

private:
    struct Slot : eng::Subsystem {
        std::weak_ptr<ILootGameSaves> current;
    };
};

} // namespace game
