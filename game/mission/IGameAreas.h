#pragma once
// What the screens need of the game manager's areas: the area list and the area of a number,
// clamped to the list. The game manager (a higher folder) implements it and registers itself;
// with none registered there are no areas.
#include <cstdint>
#include <memory>

#include "engine/core/Engine.h"
#include "game/mission/AreasConfig.h"

namespace game {

class IGameAreas {
public:
    virtual ~IGameAreas() = default;
    virtual std::shared_ptr<AreasConfig> Areas() const = 0;
    // A number past the end gives the last area, below 0 the first.
    const AreasConfig::AreaInfo* GetArea(int32_t num) const {
        auto areas = Areas();
        return areas ? areas->GetAreaByNum(num) : nullptr;
    }

    static std::shared_ptr<IGameAreas> Current() { return eng::Engine::get<Slot>().current.lock(); }
    static void Register(std::weak_ptr<IGameAreas> areas) { eng::Engine::get<Slot>().current = std::move(areas); }

private:
    struct Slot : eng::Subsystem {
        std::weak_ptr<IGameAreas> current;
    };
};

} // namespace game
