#pragma once
// The final screen's model: the in-game screen of the finished run and whether it was won.
#include <utility>

#include "engine/scene/Handle.h"

namespace game {

class GameScreen;

class FinalIntent {
public:
    FinalIntent(eng::Handle<GameScreen> screen, bool success) : screen(std::move(screen)), success(success) {}

    eng::Handle<GameScreen> screen;
    bool success = false;
};

} // namespace game
