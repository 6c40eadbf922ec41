#pragma once
// Shared set-up of the floor generator tests: a bare generator (no holders or templates, so only the
// grid stages run), the default floor from designer data, and reading a floor back out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/SeededRandom.h"
#include "engine/scene/Scene.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelGenerator.h"
#include "support/EngineTest.h"

namespace leveltest {

// How many draws a generator made since it was seeded: the count of steps a fresh one needs to
// give the same next values.
inline int drawsSpent(int32_t seed, const eng::SeededRandom& used, int limit = 200000) {
    eng::SeededRandom probe(seed);
    auto nextOf = [](eng::SeededRandom r) {
        std::vector<int32_t> v;
        for (int i = 0; i < 6; ++i) v.push_back(r.next());
        return v;
    };
    const auto target = nextOf(used);
    for (int n = 0; n <= limit; ++n) {
        if (nextOf(probe) == target) return n;
        probe.next();
    }
    return -1;
}

class LevelTest : public spytest::EngineTest {
protected:
    // A generator with small grid settings and nothing to place.
    game::LevelGenerator& bare(int32_t width = 6, int32_t height = 8) {
        auto& g = eng::createObject("Level").addComponent<game::LevelGenerator>();
        g.mapWidth = width;
        g.mapHeight = height;
        g.groundSpace = 3;
        g.wallSpace = 1;
        g.roomNormalWidth = {2, 4};
        g.roomNormalHeight = {2, 4};
        g.wallsToBreak = {1, 2};
        g.cellsRemoveLimits = {1, 5};
        g.breakWalls = true;
        g.makeWindows = true;
        return g;
    }

    std::shared_ptr<game::GenerateOptions> options(int32_t seed, bool final = false, int32_t floor = 0) {
        auto o = std::make_shared<game::GenerateOptions>(seed);
        o->isFinalFloor = final;
        o->floor = floor;
        return o;
    }

    // The default floor from data/level/.
    game::LevelGenerator& defaultFloor(bool withNavigation = false) {
        game::LevelAssets::Load();
        return game::LevelAssets::CreateFloor(withNavigation);
    }
};

} // namespace leveltest
