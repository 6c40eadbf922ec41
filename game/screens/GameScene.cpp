/*
 * Assembles the scene in a fixed order: designer data first, then the objects inside one scene
 * load, then the links that need those objects. A data error before the load gives no scene, while
 * a missing template or a refused field is logged and the rest is still built. Step drives the
 * engine loop and reads the areas and contracts once, after the first frame. The manager and the
 * field get raw pointers to the road and the goal markers, so this object must outlive their use
 * of them.
 */
#include "game/screens/GameScene.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/data/Assets.h"
#include "engine/data/DataError.h"
#include "engine/scene/Scene.h"
#include "game/core/GameModulesManager.h"
#include "game/core/TimeSpendCalculator.h"
#include "game/field/GameManager.h"
#include "game/field/SpyFieldSetup.h"
#include "game/level/LevelAssets.h"
#include "game/loot/GameLootModule.h"
#include "game/mission/AreasConfig.h"
#include "game/mission/ContractsConfig.h"
#include "game/screens/BasicLayer.h"
#include "game/services/audio/AudioDefaults.h"
#include "game/services/audio/AudioSourcesManager.h"
#include "game/screens/GameCinematicHost.h"
#include "game/screens/GoalsTargetObjectStatic.h"
#include "game/screens/NavigationLootScreens.h"
#include "game/mission/IGameAreas.h"
#include "game/screens/ScreensDefaults.h"
#include "game/screens/ScreensRoad.h"
#include "game/ui/SimpleNavigation.h"

namespace game {

namespace {
constexpr const char* kNavigation = "UIGameNavigation";
constexpr const char* kCamera = "GameCamera";
constexpr const char* kJoystick = "UIJoystick";
constexpr const char* kKillCam = "KillCam";
constexpr const char* kLighting = "AmbientLighting";

// The screens' view of the game manager's areas.
class ManagerAreas : public IGameAreas {
public:
    explicit ManagerAreas(eng::Handle<GameManager> manager) : manager_(std::move(manager)) {}
    std::shared_ptr<AreasConfig> Areas() const override {
        // Looked up at each call, because the areas are set only after the first step and the
        // manager may be gone by then; callers must expect null.
        GameManager* manager = manager_.get();
        return manager ? manager->areasConfig : nullptr;
    }

private:
    eng::Handle<GameManager> manager_;
};

// A null result is logged here, so callers only skip the part that needs the template.
eng::Object* TemplateOrLog(const char* name) {
    eng::Object* t = eng::Assets::instance().findTemplate(name);
    if (!t) eng::Log::error(std::string("No template '") + name + "' in the designer data");
    return t;
}
} // namespace

GameScene::GameScene() = default;
// Defined here, where GoalsTargetObjectStatic is complete: the header only declares it, and
// unique_ptr needs the full type to delete it.
GameScene::~GameScene() = default;

std::unique_ptr<GameScene> GameScene::Load() {
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<GameScene> made(new GameScene());
    GameScene& s = *made;
    try {
        ScreensDefaults::Load();
        AudioDefaults::Load();
        AudioSourcesManager::UseSounds(AudioDefaults::LoadSounds());
        s.loot_ = GameLootModule::Load("loot/GameLootModule.json");
        LevelAssets::Load();
        s.units_ = UnitsData::Load();
    } catch (const eng::DataError& e) {
        eng::Log::error(e.what());
        return nullptr;
    }
    s.road_ = std::make_shared<ScreensRoad>();
    s.goalMarkers_ = std::make_unique<GoalsTargetObjectStatic>(GoalsTargetObjectStatic::FromDefaults());
    auto& scene = eng::Scene::instance();
    scene.load([&] {
        for (const char* service : {AudioDefaults::kMusicTemplate, AudioDefaults::kHapticsTemplate})
            if (eng::Object* t = TemplateOrLog(service)) eng::instantiate(*t);
        // The camera first: the scene-root layer hands it to the root canvas when it starts.
        if (eng::Object* camera = TemplateOrLog(kCamera)) eng::instantiate(*camera);
        // The kill-cam, told by its host about the HUD and the music, and the area lighting.
        if (eng::Object* killCam = TemplateOrLog(kKillCam))
            eng::instantiate(*killCam).addComponent<GameCinematicHost>();
        if (eng::Object* lighting = TemplateOrLog(kLighting)) eng::instantiate(*lighting);
        auto& root = scene.createObject("Game");
        auto& manager = root.addComponent<GameManager>();
        s.manager_ = eng::Handle<GameManager>(manager);
        manager.layer = s.road_.get();
        root.addComponent<TimeSpendCalculator>();
        scene.createObject("Modules").addComponent<GameModulesManager>().modules = {s.loot_};
        // Caught inside the load callback, so that a refused field does not stop the joystick and
        // navigation from being created; the manager is then given no field here.
        try {
            SpyField& field = SpyFieldSetup::Create(s.units_, s.loot_->dropConfigs);
            field.goalMarkers = s.goalMarkers_.get();
            manager.gameField = eng::Handle<SpyField>(field);
        } catch (const eng::DataError& e) {
            eng::Log::error(e.what());
        }
        // The player walks by the joystick, whose keyboard axes work without a touch.
        if (eng::Object* joystick = TemplateOrLog(kJoystick)) eng::instantiate(*joystick);
        if (eng::Object* navigation = TemplateOrLog(kNavigation))
            if (auto* nav = eng::instantiate(*navigation).getComponent<SimpleNavigation>())
                s.navigation_ = eng::Handle<SimpleNavigation>(*nav);
    });
    s.lootScreens_ = NavigationLootScreens::Attach(*s.loot_);
    // Needs the manager's handle, which is filled in during the load above.
    s.areas_ = std::make_shared<ManagerAreas>(s.manager_);
    IGameAreas::Register(s.areas_);
    if (BasicLayer* layer = BasicLayer::Instance()) layer->screens = s.road_;
    else eng::Log::error("The screen stack made no scene-root layer");
    return made;
}

void GameScene::Step(float dt) {
    eng::Loop::instance().step(dt);
    if (configured_) return;
    // The contracts name drop kinds of the loot module, which the modules' preparation registers in
    // the first frame; the manager's start routine reads them from its second frame on.
    configured_ = true;
    // The flag is already set, so a refused file is logged once and not read again every frame.
    ReadContracts();
}

void GameScene::ReadContracts() {
    GameManager* manager = manager_.get();
    if (!manager) return;
    try {
        auto areas = AreasConfig::Load("mission/areas.json");
        // The contracts are read against the loot config and the areas just loaded, so the areas
        // come first. Nothing is assigned until both loads succeed: if either throws, the manager
        // and the field keep what they had.
        auto contracts = ContractsConfig::Load("mission/contracts.json", *loot_->Config, areas);
        manager->areasConfig = areas;
        manager->contractsConfig = contracts;
        // The field shares the manager's objects rather than loading its own, so both work from
        // the same data.
        if (auto* field = manager->gameField.get()) {
            field->areasConfig = areas;
            field->contractsConfig = contracts;
        }
    } catch (const eng::DataError& e) {
        eng::Log::error(e.what());
    }
}

} // namespace game
