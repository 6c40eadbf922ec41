/*
 * Sets up the engine's log, folders and clock, then runs the game scene for a fixed number of
 * frames without a window. The scene and its analytics live together in StartRoad, which callers
 * load once, step frame by frame and destroy before the engine is reset. Preparation must come
 * before loading, because it sets the data folders.
 */
#include "app/GameRun.h"

#include "app/FloorCommand.h"
#include "app/PlayCommand.h"

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/core/SystemClock.h"
#include "engine/scene/Scene.h"
#include "app/RoadAnalytics.h"
#include "game/field/GameManager.h"
#include "game/field/SpyField.h"
#include "game/screens/GameScene.h"
#include "game/units/Unit.h"

namespace spyapp {

namespace {
std::string defaultDesignerDir() {
    // Installed beside the program first, else the source tree's data/.
    std::error_code ec;
    // On Linux this link names the running program, so /opt/spy/bin/spy looks for
    // /opt/spy/bin/data. If the link cannot be read or that folder is missing, the built-in path
    // is used.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto beside = exe.parent_path() / "data";
        if (std::filesystem::is_directory(beside, ec)) return beside.string();
    }
    return SPY_DATA_DIR;
}
} // namespace

void prepareEngine(const RunOptions& options) {
    eng::Log::addSink(std::make_shared<eng::ConsoleSink>());
    eng::Paths::setPersistentDataPath(options.persistentDir.empty() ? eng::Paths::defaultPersistentDataPath()
                                                                    : options.persistentDir);
    eng::Paths::setDataPath(options.designerDir.empty() ? defaultDesignerDir() : options.designerDir);
    eng::Time::setUtcNowTicks(eng::SystemClock::utcNowTicks());
    eng::Time::setZoneOffsetTicks(eng::SystemClock::zoneOffsetTicks());
}

// Members are destroyed in reverse order, so the scene goes before the analytics. Keep this order:
// the scene's manager holds a plain pointer to the analytics.
struct StartRoad::Parts {
    RoadAnalytics analytics;
    std::unique_ptr<game::GameScene> scene;
};

StartRoad::StartRoad() : parts_(std::make_unique<Parts>()) {}
StartRoad::~StartRoad() = default;

std::unique_ptr<StartRoad> StartRoad::load() {
    // The constructor is private, which rules out make_unique here.
    std::unique_ptr<StartRoad> start(new StartRoad());
    Parts& p = *start->parts_;
    p.scene = game::GameScene::Load();
    if (!p.scene) return nullptr;
    if (game::GameManager* manager = p.scene->Manager()) manager->analytics = &p.analytics;
    return start;
}

void StartRoad::step(float dt) { parts_->scene->Step(dt); }

std::optional<glm::vec3> StartRoad::playerPosition() const {
    game::GameManager* manager = parts_->scene->Manager();
    game::SpyField* field = manager ? manager->gameField.get() : nullptr;
    // The field object must be active as well as present; otherwise there is no position to
    // report.
    game::Unit* player = field && field->object().activeSelf() ? field->playerUnit.get() : nullptr;
    if (!player) return std::nullopt;
    return player->transform().position();
}

int runGame(const RunOptions& options) {
    prepareEngine(options);
    std::unique_ptr<StartRoad> start = StartRoad::load();
    if (!start) {
        eng::Engine::reset();
        return 1;
    }
    auto& loop = eng::Loop::instance();
    // The default of 300 frames is 5 game seconds; a quit request ends the run sooner.
    for (int i = 0; i < options.frames && !loop.quitRequested(); ++i) start->step(1.0f / 60.0f);
    loop.quit();
    eng::Log::info("Ran " + std::to_string(eng::Time::frameCount()) + " frames; data in " +
                   eng::Paths::persistentDataPath());
    start.reset();
    eng::Engine::reset();
    return 0;
}

void addSubcommands(CLI::App& app, RunOptions& options) {
    addFloorCommand(app);
    addPlayCommand(app, options);
}

} // namespace spyapp
