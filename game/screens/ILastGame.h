#pragma once
// What the lobby needs of the final screen: the context of the last finished run, whose collected
// items it pays. The final screen implements it and registers itself; with none registered the
// lobby pays no collected items.
#include <memory>

#include "game/core/RegisteredService.h"
#include "game/mission/GameContext.h"

namespace game {

class ILastGame : public RegisteredService<ILastGame> {
public:
    virtual ~ILastGame() = default;
    virtual std::shared_ptr<GameContext> lastGameContext() const = 0;
};

} // namespace game
