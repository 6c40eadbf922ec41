// A floor of the default unit data: 1 player and 16 guards (4 of them fighting the player), 60 s at
// 60 fps, with the guards' view cones switched off so only the units' own logic is timed. Reports
// the mean and 99th-percentile frame time and the physics, path and task work per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/fov/MainFOVGenerator.h"
#include "game/units/AIBehaviourState.h"
#include "game/units/Avatar.h"
#include "game/units/ISpyField.h"
#include "game/units/StatsMediator.h"
#include "game/units/Unit.h"
#include "game/units/UnitsData.h"

namespace {

// The smallest field the units can live in: it owns the unit list and hands out the setup and room
// bounds that the benchmark fills in. The list exists only once awake has run, and units()
// dereferences it unchecked.
class BenchField : public game::ISpyField {
public:
    std::unique_ptr<UnitsList> list;
    std::shared_ptr<game::UnitsSetupConfig> setup;
    std::vector<eng::Bounds> rooms;
    void awake() override { list = std::make_unique<UnitsList>(eng::Handle<game::ISpyField>(*this)); }
    const UnitsList& units() const override { return *list; }
    const std::shared_ptr<game::UnitsSetupConfig>& unitsSetup() const override { return setup; }
    std::vector<eng::Bounds> RoomsBounds() const override { return rooms; }
};

// Spawns one unit under the field and returns the one the list gives back. A guard's person comes
// from the loaded data, while the player's starts empty and gets its avatar and stats here, before
// the model is built from it. The at() lookups throw if the data lacks the key.
game::Unit& Spawn(BenchField& field, game::UnitsData& data, bool player, glm::vec3 at) {
    auto& assets = eng::Assets::instance();
    auto* prefab = assets.findTemplate<game::Unit>(player ? "Player" : "Guard");
    auto person = player ? std::make_shared<game::PersonUnitValue>() : data.persons.at("guard")->GetValue(nullptr);
    if (player) {
        person->avatar = eng::Handle<game::Avatar>(*assets.findTemplate<game::Avatar>("PlayerAvatar"));
        person->stats = data.stats.at("player");
    }
    auto model = std::make_shared<game::SpyEntityModel>(eng::Handle<game::ISpyField>(field), person,
                                                        std::make_shared<game::UnitSet>(), std::nullopt, 1, nullptr,
                                                        nullptr);
    game::Unit& made = eng::instantiate(*prefab, &field.object());
    game::Unit& u = field.list->Append(model, made, nullptr, at, std::nullopt, false);
    // The view may be null, hence the check.
    if (u.view) u.view->object().setActive(false);  // cones apart
    return u;
}

void BM_UnitsFloor(benchmark::State& state) {
    // The setup sits inside the timed body, so the benchmark's own time includes it. The frame
    // figures come from the separate clock around each step.
    for (auto _ : state) {
        eng::Engine::reset();
        eng::Paths::setDataPath(SPY_DATA_DIR);
        // A fixed seed makes the engine's random draws start from the same state on every run.
        eng::Random::instance().initState(3);
        game::UnitsData data = game::UnitsData::Load();
        auto& ground = eng::createObject("Ground");
        ground.setLayer(8);
        auto& box = ground.addComponent<eng::BoxCollider>();
        // Centred at -0.1 with a height of 0.2, the box has its top face at y = 0, where the units
        // are placed.
        box.setCenter({20, -0.1f, 20});
        box.setSize({40, 0.2f, 40});
        eng::NavBuildInput in;
        // NavBox takes half extents where the collider takes full sizes, so 20, 0.1, 20 here
        // covers the same ground as 40, 0.2, 40 above.
        in.walkable.push_back(eng::NavBox{{20, -0.1f, 20}, glm::identity<glm::quat>(), {20, 0.1f, 20}});
        // A wall across the middle with a gap, so patrols need paths.
        for (int x = 0; x < 30; ++x) {
            // Thirty boxes one unit wide cover x from 0 to 30 and leave x from 30 to 40 open.
            in.obstacles.push_back(eng::NavBox{{x + 0.5f, 1, 20}, glm::identity<glm::quat>(), {0.5f, 1, 0.2f}});
        }
        eng::Engine::get<eng::NavMesh>().build(in);
        auto& wall = eng::createObject("Wall");
        wall.setLayer(9);
        // Must match the obstacles given to the nav mesh: centred at x = 15 and 30 wide, it also
        // spans 0 to 30, so paths and physics agree on where the gap is.
        wall.addComponent<eng::BoxCollider>().setSize({30, 2, 0.4f});
        wall.transform().setPosition({15, 1, 20});
        auto* field = &eng::createObject("Field").addComponent<BenchField>();
        field->setup = data.setup;
        // The four centres form a square, two on each side of the wall: i = 3 gives x = 30, z =
        // 30.
        for (int i = 0; i < 4; ++i)
            field->rooms.push_back(eng::Bounds({10.0f + 20 * (i % 2), 0, 10.0f + 20 * (i / 2)}, {16, 1, 16}));
        game::Unit& player = Spawn(*field, data, true, {35, 0, 10});
        std::vector<game::Unit*> guards;
        // Two rows of eight, one on each side of the wall: i = 0 stands at 4, 6 and i = 11 at 10,
        // 30 in x and z.
        for (int i = 0; i < 16; ++i) guards.push_back(&Spawn(*field, data, false, {4.0f + 2 * (i % 8), 0, 6.0f + 24 * (i / 8)}));
        for (int i = 0; i < 4; ++i) {
            // The first four guards are moved close to the player and given a memory of having
            // spotted it, so they fight from the start instead of having to find it.
            guards[i]->transform().setPosition({30.0f + 2 * i, 0, 5});
            guards[i]->CurrentBehaviourState<game::AIBehaviourState>()->PushAlarmSeenMemory(
                game::AIBehaviourState::CatchType::Spotted, &player, true, std::nullopt);
        }
        auto& physics = eng::Physics::instance();
        auto& tasks = eng::TaskScheduler::instance();
        auto& nav = eng::Engine::get<eng::NavMesh>();
        // The counters are read after the setup, and the same readings are subtracted at the end,
        // so spawning and building don't count towards the per-frame figures.
        const auto q0 = physics.queryCounts();
        const uint64_t r0 = tasks.resumptions(), p0 = nav.pathQueries();
        constexpr int kFrames = 60 * 60;
        std::vector<double> ms;
        // Reserved up front so that storing a time never reallocates between frames.
        ms.reserve(kFrames);
        double taken = 0;
        for (int f = 0; f < kFrames; ++f) {
            // The player is kept alive at full health so the four guards fight all minute long.
            player.stats->health = player.stats->maxHealth();
            const auto t0 = std::chrono::steady_clock::now();
            eng::Loop::instance().step(1.0f / 60);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            // Health was refilled just before the step, so what is missing now was lost in this
            // frame alone. The sum is scaled by levelPower.
            taken += (player.stats->maxHealth() - player.stats->health) * player.stats->levelPower;
        }
        const auto q1 = physics.queryCounts();
        double sum = 0;
        for (double v : ms) sum += v;
        // The percentile needs sorted times: index 3564 of 3600 leaves 35 slower frames above it.
        std::sort(ms.begin(), ms.end());
        state.counters["frame_mean_ms"] = sum / kFrames;
        state.counters["frame_p99_ms"] = ms[static_cast<size_t>(kFrames * 0.99)];
        state.counters["rays_per_frame"] = double(q1.raycasts + q1.raycastAlls - q0.raycasts - q0.raycastAlls) / kFrames;
        state.counters["sweeps_per_frame"] = double(q1.sphereCasts - q0.sphereCasts) / kFrames;
        state.counters["paths_per_frame"] = double(nav.pathQueries() - p0) / kFrames;
        state.counters["resumes_per_frame"] = double(tasks.resumptions() - r0) / kFrames;
        int alive = 0;
        // isAlive adds 1 for each guard still living after the last frame.
        for (auto* g : guards) alive += g->stats->isAlive();
        state.counters["guards_alive"] = alive;
        state.counters["player_damage_taken"] = taken;
    }
    eng::Engine::reset();
}
// One iteration is enough, as it already runs 3600 frames, and a further one would overwrite the
// counters rather than average them.
BENCHMARK(BM_UnitsFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
