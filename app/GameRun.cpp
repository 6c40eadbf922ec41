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
#include "game/core/GameBase.h"
#include "game/core/TimeSpendCalculator.h"

namespace spyapp {

namespace {
std::string defaultDesignerDir() {
    // Installed beside the program first, else the source tree's data/.
    std::error_code ec;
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

void loadStartScene() {
    auto& scene = eng::Scene::instance();
    scene.load([&] {
        auto& root = scene.createObject("Game");
        root.addComponent<game::GameBase>();
        root.addComponent<game::TimeSpendCalculator>();
    });
}

int runGame(const RunOptions& options) {
    prepareEngine(options);
    loadStartScene();
    auto& loop = eng::Loop::instance();
    for (int i = 0; i < options.frames && !loop.quitRequested(); ++i) loop.step(1.0f / 60.0f);
    loop.quit();
    eng::Log::info("Ran " + std::to_string(eng::Time::frameCount()) + " frames; data in " +
                   eng::Paths::persistentDataPath());
    eng::Engine::reset();
    return 0;
}

void addSubcommands(CLI::App& app, RunOptions& options) {
    addFloorCommand(app);
    addPlayCommand(app, options);
}

} // namespace spyapp
