// The screens' default designer data: the layer fades, an info card and the inventory open from
// their templates and draw their records, their buttons work, and the item cell reads a weapon.
#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/GameModulesManager.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootSaves.h"
#include "game/mission/GameSaves.h"
#include "game/screens/BasicLayer.h"
#include "game/screens/InventoryScreen.h"
#include "game/screens/LootBoxScreen.h"
#include "game/screens/LootItemScreen.h"
#include "game/screens/LootItemStatic.h"
#include "game/screens/LootView.h"
#include "game/screens/PresentationScreen.h"
#include "game/screens/ScreensDefaults.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

// Opens the game's screens from their default templates and checks the texts, lists and buttons a
// player would meet. SetUp loads the templates and the loot module, builds a navigation, registers
// four screens with it and places the layer under its content. The tests then push a screen with
// its data and read the views straight away, or run frames where an animation or a close has to
// finish. The loot and presented records live in the saves, so a screen's effect is also checked
// there.
class ScreensDefaultDataTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must precede the findTemplate calls below, which use the templates at once.
        ScreensDefaults::Load();
        loot = GameLootModule::Load("loot/GameLootModule.json");
        auto& assets = eng::Assets::instance();
        eng::Scene::instance().load([&] {
            eng::createObject("Modules").addComponent<GameModulesManager>().modules = {loot};
            nav = eng::instantiate(*assets.findTemplate("UINavigation")).getComponent<SimpleNavigation>();
        });
        // Push looks a screen up by its type among the registered templates, so each screen type
        // the tests push has to be listed here.
        nav->RegisterScreens({eng::Handle<eng::Object>(*assets.findTemplate("UIPresentationScreen")),
                              eng::Handle<eng::Object>(*assets.findTemplate("UIInventoryScreen")),
                              eng::Handle<eng::Object>(*assets.findTemplate("UILootBoxScreen")),
                              eng::Handle<eng::Object>(*assets.findTemplate("UILootItemScreen"))});
        layer = eng::instantiate(*assets.findTemplate("UIBasicLayer"), &nav->Content().object()).getComponent<BasicLayer>();
        frames(1);
        GameSaves::LoadAndCheck();
    }
    static std::shared_ptr<LootItem> item(const std::string& key, double count, int32_t hash) {
        auto i = std::make_shared<LootItem>();
        i->ItemKey = key;
        i->Count = count;
        i->Hash = hash;
        return i;
    }

    std::shared_ptr<GameLootModule> loot;
    // Both pointers belong to the scene, which owns the objects; the tests only borrow them.
    SimpleNavigation* nav = nullptr;
    BasicLayer* layer = nullptr;
};

TEST_F(ScreensDefaultDataTest, TheLayerCoversAndUncoversAMove) {
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(BasicLayer::Instance(), layer);
    int ran = 0;
    layer->FadeWithAction([&] { ++ran; }, false);
    // The fader is switched on within the call itself, before a frame has run. The 40 frames that
    // follow leave room for covering, the action and uncovering.
    EXPECT_TRUE(layer->_fader->object().activeSelf());
    frames(40);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(layer->_fader->object().activeSelf());
    EXPECT_EQ(log->count(eng::LogLevel::Warning), 0u);
}

TEST_F(ScreensDefaultDataTest, AnInfoCardClosesOnAPressAndTheInventoryOpensFromTheirTemplates) {
    auto pistol = item("pistol", 7, 12);
    auto* card = nav->Push<PresentationScreen>(
        std::make_shared<PresentationData>(LootItemStatic::AsPresentable(pistol), nullptr));
    ASSERT_NE(card, nullptr);
    ObjectStatsView& view = *card->objectView;
    // The card's name includes "Good", while the inventory row for the same pistol further down
    // reads just "Pistol".
    EXPECT_EQ(view.nameText->text, "Good Pistol");
    EXPECT_TRUE(view.commentText->object().activeSelf());
    EXPECT_EQ(view.paramsList.Views().size(), 4u);
    EXPECT_EQ(view.paramsList.Views()[0]->contentText->text, "Damage");
    // The saved key is the item's key with "LootItem_" in front and a level behind, here "pistol"
    // at level 1.
    EXPECT_TRUE(PresentationScreen::IsWasPresent("LootItem_pistol_1"));
    // A press on the card closes it.
    eng::Handle<PresentationScreen> shown(*card);
    // Gives the card time to open before the press. Its closing takes frames too, hence the second
    // wait before the handle is checked.
    frames(40);
    ASSERT_TRUE(card->closeButton);
    EXPECT_TRUE(card->closeButton->press());
    frames(40);
    EXPECT_FALSE(shown);

    // The pistol is stored before the push because the inventory fills its list while opening: the
    // row is checked without running a frame in between.
    LootSaves::AppendToStorageGroupAndSave({pistol}, false);
    auto* inventory = nav->Push<InventoryScreen>(std::make_shared<InventoryIntent>());
    ASSERT_NE(inventory, nullptr);
    ASSERT_EQ(inventory->storageList.Views().size(), 1u);
    EXPECT_EQ(inventory->storageList.Views()[0]->ItemText->text, "Pistol");
    EXPECT_EQ(inventory->storageList.Views()[0]->CountText->text, "x7");
    frames(40);
    EXPECT_EQ(log->count(eng::LogLevel::Error), 0u);
}

TEST_F(ScreensDefaultDataTest, TheLootBoxTakeButtonSkipsItsOpeningFirstAndClosesOnTheSecondPress) {
    int finished = 0;
    eng::Handle<LootBoxScreen> box(*nav->Push<LootBoxScreen>(std::make_shared<LootBoxContent>(
        std::vector<std::shared_ptr<LootItem>>{item("pills", 3, 0)}, [&] { ++finished; }, LootBoxContent::BoxType::Huge)));
    // The item is in storage as soon as the box is pushed, before a press on the take button, so
    // skipping or closing the box does not decide whether the loot is kept.
    EXPECT_EQ(LootSaves::Data()->Storage->size(), 1u);
    ASSERT_EQ(box->items.Views().size(), 1u);
    EXPECT_EQ(box->items.Views()[0]->counterText->text, "x3");
    // The animator needs frames to enter a state, both here and after the press that skips to
    // "Shown".
    frames(2);
    auto* animator = box->getComponent<eng::Animator>();
    EXPECT_EQ(animator->currentStateName(0), "Open");
    ASSERT_TRUE(box->takeButton);
    EXPECT_TRUE(box->takeButton->press());
    frames(2);
    EXPECT_EQ(animator->currentStateName(0), "Shown");
    // The first press only ends the opening; the box has to survive it, so that the player sees
    // the loot before the second press closes it.
    EXPECT_TRUE(box);
    EXPECT_TRUE(box->takeButton->press());
    frames(30);
    EXPECT_FALSE(box);
    // Two presses, but the finish callback runs once, with the close.
    EXPECT_EQ(finished, 1);
}

TEST_F(ScreensDefaultDataTest, TheItemDetailsShowTheItemAndItsTile) {
    auto* details = nav->Push<LootItemScreen>(std::make_shared<ItemIntent>(item("armor", 2, 0), true));
    ASSERT_NE(details, nullptr);
    // Compared with the config's title instead of a fixed text, so a reworded title in the data
    // does not break the test.
    EXPECT_EQ(details->titleText->text, loot->Config->Find("armor")->GetTitle());
    EXPECT_EQ(details->item->CountText->text, "x2");
}

TEST_F(ScreensDefaultDataTest, TheItemCellReadsAWeapon) {
    eng::Object* cellTemplate = eng::Assets::instance().findTemplate("UILootView");
    ASSERT_NE(cellTemplate, nullptr);
    LootView& cell = *eng::instantiate(*cellTemplate, &nav->Content().object()).getComponent<LootView>();
    cell.SetModel(item("knife", 12, 3));
    // A weapon's count is read as uses: 12 gives "12 uses", and the plain counter is switched off
    // so that the number does not appear twice.
    EXPECT_EQ(cell.counterUsesText->text, "12 uses");
    EXPECT_EQ(cell.conditionText->text, "New");
    // The background follows the condition too: a weapon that reads "New" gets the cell sprite
    // ending in "new".
    EXPECT_EQ(cell.bgImage->overrideSprite, "cell_weapon_new");
    EXPECT_FALSE(cell.counterText->object().activeSelf());
}

} // namespace
