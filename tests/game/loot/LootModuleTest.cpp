// The loot module hands won items out: one flight per item, spread around the start point and
// showEachItemDelay apart, each stored when its flight ends; flights cut short by a pause or a
// quit still store their item exactly once, and the inventory file holds it after a restart.
#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scene.h"
#include "game/core/GameModulesManager.h"
#include "game/loot/LootModule.h"
#include "game/loot/LootSaves.h"
#include "game/ui/DravikUISet.h"
#include "game/ui/SimpleNavigation.h"
#include "game/ui/UIDefaults.h"
#include "LootFixtures.h"
#include "support/EngineTest.h"

using namespace game;
using loottest::stack;

namespace {

class RecordingScreens : public ILootScreens {
public:
    void PushLootBox(std::shared_ptr<LootBoxContent> content) override { boxes.push_back(std::move(content)); }
    void PushLootShow(std::vector<std::shared_ptr<LootItem>>, std::shared_ptr<LootItem>, bool, bool) override {}
    std::vector<std::shared_ptr<LootBoxContent>> boxes;
};

class LootModuleTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        start();
    }
    // One process start: the UI defaults, a navigation and the modules prepared on a fresh scene.
    void start() {
        UIDefaults::Load();
        ui = UIDefaults::LoadUISet();
        loot = std::make_shared<LootModule>();
        loot->Config = LootConfig::Load("loot/items.json");
        eng::Scene::instance().load([&] {
            eng::instantiate(*eng::Assets::instance().findTemplate("UINavigation"));
            eng::createObject("Modules").addComponent<GameModulesManager>().modules = {ui, loot};
        });
        frames(1);
        ASSERT_EQ(LootModule::instance(), loot);
    }
    void restart() {
        eng::Engine::reset();
        eng::Paths::setPersistentDataPath(dir.string());
        eng::Paths::setDataPath(SPY_DATA_DIR);
        start();
    }
    static double stored(const std::string& key) {
        double count = 0;
        for (const auto& item : *LootSaves::Data()->Storage)
            if (item->ItemKey == key) count += item->Count;
        return count;
    }
    // The item views now flying, by their x position.
    static std::vector<float> flyingViews() {
        std::vector<float> xs;
        for (SimpleItemView* view : eng::Scene::instance().findObjectsOfType<SimpleItemView>())
            xs.push_back(view->transform().position().x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    std::shared_ptr<DravikUISet> ui;
    std::shared_ptr<LootModule> loot;
};

TEST_F(LootModuleTest, ItemsFlyOneByOneAndEnterTheInventoryWhenTheirFlightEnds) {
    eng::spawn(loot->ShowAndAppend({stack("knife", 1), stack("pistol", 2), stack("knife", 3)}, glm::vec3(10, 0, 0)));
    EXPECT_EQ(flyingViews(), std::vector<float>{9.25f});  // the first of three, 0.75 left of the start
    frames(12);                                          // 0.2 s
    EXPECT_EQ(flyingViews().size(), 2u);
    frames(12);
    EXPECT_EQ(flyingViews().size(), 3u);
    EXPECT_EQ(stored("knife"), 0);
    frames(90 - 24 + 1);  // the first flight reports after 1.5 s
    EXPECT_EQ(stored("knife"), 1);
    EXPECT_EQ(stored("pistol"), 0);
    frames(30);
    EXPECT_EQ(stored("knife"), 4);
    EXPECT_EQ(stored("pistol"), 2);
    EXPECT_EQ(PendingEndActions::Instance().PendingCount(), 0u);
}

TEST_F(LootModuleTest, TheSpreadFollowsTheScaleAroundTheStartPoint) {
    loot->animationPositions.startDefaultPositionScale = 2;
    EXPECT_EQ(loot->GetShowItemAnimationOffset(3, 0), glm::vec3(-1.5f, 0, 0));
    EXPECT_EQ(loot->GetShowItemAnimationOffset(3, 2), glm::vec3(1.5f, 0, 0));
    EXPECT_EQ(loot->GetShowItemAnimationOffset(1, 0), glm::vec3(0, 0, 0));
}

enum class Cut { Pause, Quit };

class LootFlightCutTest : public LootModuleTest, public ::testing::WithParamInterface<Cut> {};

TEST_P(LootFlightCutTest, ACutFlightStoresItsItemOnceAndTheFileKeepsIt) {
    eng::spawn(loot->ShowAndAppend({stack("knife", 1), stack("pistol", 2)}));
    frames(3);  // the first flies, the second waits for its turn
    if (GetParam() == Cut::Pause) eng::Loop::instance().setPaused(true);
    else eng::Loop::instance().quit();
    EXPECT_EQ(stored("knife"), 1);
    EXPECT_EQ(stored("pistol"), 2);

    eng::Loop::instance().setPaused(false);
    frames(150);  // every flight and report that was still to come
    EXPECT_EQ(stored("knife"), 1);
    EXPECT_EQ(stored("pistol"), 2);

    restart();
    EXPECT_EQ(stored("knife"), 1);
    EXPECT_EQ(stored("pistol"), 2);
}

INSTANTIATE_TEST_SUITE_P(Cuts, LootFlightCutTest, ::testing::Values(Cut::Pause, Cut::Quit));

TEST_F(LootModuleTest, ATeardownDuringTheFlightsStoresEveryItem) {
    eng::spawn(loot->ShowAndAppend({stack("knife", 1), stack("pistol", 2)}));
    frames(3);
    loot.reset();
    ui.reset();
    restart();
    EXPECT_EQ(stored("knife"), 1);
    EXPECT_EQ(stored("pistol"), 2);
}

TEST_F(LootModuleTest, SeveralItemsGoIntoOneLootBoxWhenTheModuleSaysSo) {
    auto screens = std::make_shared<RecordingScreens>();
    loot->lootScreens = screens;
    loot->asBoxGroupsDefault = true;
    eng::spawn(loot->ShowAndAppend({stack("knife", 1), stack("pistol", 1)}));
    ASSERT_EQ(screens->boxes.size(), 1u);
    EXPECT_EQ(screens->boxes[0]->items.size(), 2u);
    EXPECT_EQ(screens->boxes[0]->boxVariant, LootBoxContent::BoxType::Common);
    EXPECT_EQ(stored("knife"), 0);  // the box screen stores them

    eng::spawn(loot->ShowAndAppend({stack("knife", 1)}));  // one item flies
    EXPECT_EQ(screens->boxes.size(), 1u);
    eng::spawn(loot->ShowAndAppend({stack("knife", 1), stack("pistol", 1)}, std::nullopt, false));
    EXPECT_EQ(screens->boxes.size(), 1u);
}

TEST_F(LootModuleTest, WithoutABoxScreenTheBoxedItemsAreStoredAtOnce) {
    eng::spawn(loot->ShowAndAppend({stack("knife", 1), stack("pistol", 1)}, std::nullopt, true));
    EXPECT_EQ(stored("knife"), 1);
    EXPECT_EQ(stored("pistol"), 1);
    EXPECT_TRUE(log->contains("No loot-box screen"));
}

} // namespace
