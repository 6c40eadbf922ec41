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
#include "app/HeadlessRoad.h"
#include "engine/data/DataError.h"
#include "game/core/GameModulesManager.h"
#include "game/core/TimeSpendCalculator.h"
#include "game/field/GameManager.h"
#include "game/field/SpyFieldSetup.h"
#include "game/level/LevelAssets.h"
#include "game/loot/GameLootModule.h"
#include "game/mission/AreasConfig.h"
#include "game/mission/ContractsConfig.h"
#include "game/ui/UIDefaults.h"
#include "game/units/UnitsData.h"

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

struct StartRoad::Parts {
    std::shared_ptr<game::GameLootModule> loot;
    game::UnitsData units;
    std::unique_ptr<HeadlessRoad> road;
    game::GameManager* manager = nullptr;
    bool configured = false;
};

StartRoad::StartRoad() : parts_(std::make_unique<Parts>()) {}
StartRoad::~StartRoad() = default;

std::unique_ptr<StartRoad> StartRoad::load() {
    std::unique_ptr<StartRoad> start(new StartRoad());
    Parts& p = *start->parts_;
    try {
        game::UIDefaults::Load();
        p.loot = game::GameLootModule::Load("loot/GameLootModule.json");
        game::LevelAssets::Load();
        p.units = game::UnitsData::Load();
    } catch (const eng::DataError& e) {
        eng::Log::error(e.what());
        return nullptr;
    }
    auto& scene = eng::Scene::instance();
    scene.load([&] {
        auto& root = scene.createObject("Game");
        p.manager = &root.addComponent<game::GameManager>();
        root.addComponent<game::TimeSpendCalculator>();
        scene.createObject("Modules").addComponent<game::GameModulesManager>().modules = {p.loot};
        try {
            game::SpyField& field = game::SpyFieldSetup::Create(p.units, p.loot->dropConfigs);
            p.manager->gameField = eng::Handle<game::SpyField>(field);
            p.road = std::make_unique<HeadlessRoad>(p.manager->gameField);
            p.manager->layer = p.road.get();
        } catch (const eng::DataError& e) {
            eng::Log::error(e.what());
        }
    });
    return start;
}

void StartRoad::step(float dt) {
    eng::Loop::instance().step(dt);
    Parts& p = *parts_;
    if (p.configured) return;
    // The contracts name drop kinds of the loot module, which the modules' preparation registers in
    // the first frame; the manager's start routine reads them from its second frame on.
    p.configured = true;
    try {
        auto areas = game::AreasConfig::Load("mission/areas.json");
        auto contracts = game::ContractsConfig::Load("mission/contracts.json", *p.loot->Config, areas);
        p.manager->areasConfig = areas;
        p.manager->contractsConfig = contracts;
        if (auto* field = p.manager->gameField.get()) {
            field->areasConfig = areas;
            field->contractsConfig = contracts;
        }
    } catch (const eng::DataError& e) {
        eng::Log::error(e.what());
    }
}

int runGame(const RunOptions& options) {
    prepareEngine(options);
    std::unique_ptr<StartRoad> start = StartRoad::load();
    if (!start) {
        eng::Engine::reset();
        return 1;
    }
    auto& loop = eng::Loop::instance();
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
