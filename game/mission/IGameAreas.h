#pragma once
// What the screens need of the game manager's areas: the area list and the area of a number,
// clamped to the list. The game manager (a higher folder) implements it and registers itself;
// with none registered there are no areas.
#include <cstdint>
#include <memory>

#include "game/core/RegisteredService.h"
#include "game/mission/AreasConfig.h"

namespace game {

class IGameAreas : public RegisteredService<IGameAreas> {
public:
    virtual ~IGameAreas() = default;
    virtual std::shared_ptr<AreasConfig> Areas() const = 0;
    // A number past the end gives the last area, below 0 the first.
    const AreasConfig::AreaInfo* GetArea(int32_t num) const {
        auto areas = Areas();
        return areas ? areas->GetAreaByNum(num) : nullptr;
    }
};

} // namespace game
