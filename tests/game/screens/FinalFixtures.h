#pragma once
// The result screens on the default data: the final, loot-show, info-card and loot-box screens
// registered on the navigation, the game loot module running with the screens handed to it, the
// saved game loaded, and a recording stand-in for the screens' sounds.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scene.h"
#include "game/core/GameModulesManager.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootSaves.h"
#include "game/mission/GameSaves.h"
#include "game/screens/NavigationLootScreens.h"
#include "game/screens/LootItemStatic.h"
#include "game/screens/PresentationScreen.h"
#include "game/screens/ScreensDefaults.h"
#include "game/ui/IScreenSounds.h"
#include "ScreenDoubles.h"
#include "game/ui/SimpleNavigation.h"
#include "support/EngineTest.h"

namespace finaltest {

using SoundsDouble = screenstest::RecordingSounds;

class ResultScreensTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Random::instance().initState(5);
        eng::Random::instance().seedFreshSequence(5);
        game::ScreensDefaults::Load();
        loot = game::GameLootModule::Load("loot/GameLootModule.json");
        auto& assets = eng::Assets::instance();
        eng::Scene::instance().load([&] {
            eng::createObject("Modules").addComponent<game::GameModulesManager>().modules = {loot};
            nav = eng::instantiate(*assets.findTemplate("UINavigation")).getComponent<game::SimpleNavigation>();
        });
        std::vector<eng::Handle<eng::Object>> screens;
        for (const char* name : {"UIFinalScreen", "UILootShowScreen", "UIPresentationScreen", "UILootBoxScreen"})
            screens.emplace_back(*assets.findTemplate(name));
        nav->RegisterScreens(screens);
        frames(1);
        game::GameSaves::LoadAndCheck();
        lootScreens = game::NavigationLootScreens::Attach(*loot);
        game::IScreenSounds::Register(sounds);
    }

    static std::shared_ptr<game::LootItem> item(const std::string& key, double count, int32_t hash = 0) {
        return screenstest::makeItem(key, count, hash);
    }
    // Saves the things' cards as shown already (a weapon's with its condition).
    static void seen(const std::vector<std::shared_ptr<game::LootItem>>& items) {
        for (const auto& i : items) game::PresentationScreen::MarkAsPresent(*game::LootItemStatic::AsPresentable(i));
    }
    // The summed count of that key in the inventory.
    static double stored(const std::string& key) {
        double sum = 0;
        for (const auto& i : *game::LootSaves::Data()->Storage)
            if (i && i->Key() == key) sum += i->Count;
        return sum;
    }
    static double money() { return game::GameSaves::Data()->Money->Value(); }
    void seconds(float s) { frames(static_cast<int>(std::ceil(s * 60.0f))); }
    template <class T>
    T* top() const {
        return dynamic_cast<T*>(nav->LastScreen());
    }

    std::shared_ptr<game::GameLootModule> loot;
    game::SimpleNavigation* nav = nullptr;
    std::shared_ptr<game::NavigationLootScreens> lootScreens;
    std::shared_ptr<SoundsDouble> sounds = std::make_shared<SoundsDouble>();
};

} // namespace finaltest
