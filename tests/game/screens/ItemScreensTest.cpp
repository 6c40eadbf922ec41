// The item screens: the inventory follows the saved storage while open, a loot box stores its items
// as it opens and only finishes when closed, and tiles open the item's details unless told not to.
#include <gtest/gtest.h>

#include "../UiScreenFixtures.h"
#include "engine/ui/Text.h"
#include "game/core/GameModulesManager.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootSaves.h"
#include "game/mission/GameSaves.h"
#include "game/screens/InventoryScreen.h"
#include "game/screens/LootBoxScreen.h"
#include "game/screens/LootItemScreen.h"
#include "game/screens/LootItemStatic.h"
#include "game/ui/UIDefaults.h"

using namespace game;

namespace {

// Builds the three screens in code instead of loading designer data, giving each the few parts
// these tests read: list holders, tile patterns and text fields.
class ItemScreensTest : public uiframetest::NavFixture {
protected:
    // The loot module is in the scene before the saves are loaded, and the screen templates are
    // filled in before they are handed to the navigation at the end.
    void SetUp() override {
        NavFixture::SetUp();
        UIDefaults::Load();
        loot = GameLootModule::Load("loot/GameLootModule.json");
        eng::Scene::instance().load([&] { eng::createObject("Modules").addComponent<GameModulesManager>().modules = {loot}; });
        frames(1);
        GameSaves::LoadAndCheck();

        auto& inventory = screenTemplate<InventoryScreen>("Inventory");
        list<OldLootItemView>(inventory.storageList, inventory.object(), [](eng::Object& tile, OldLootItemView& view) {
            view.CountText = eng::Handle<eng::Text>(tile.addComponent<eng::Text>());
        });
        auto& box = screenTemplate<LootBoxScreen>("Box");
        list<LootItemView>(box.items, box.object(), [](eng::Object& tile, LootItemView& view) {
            view.counterText = eng::Handle<eng::Text>(tile.addComponent<eng::Text>());
        });
        auto& details = screenTemplate<LootItemScreen>("Details");
        details.titleText = eng::Handle<eng::Text>(details.object().addComponent<eng::Text>());
        nav = &makeNavigation({&inventory.object(), &box.object(), &details.object()});
    }

    // A list under a content child of the screen, with a tile template.
    template <class TView, class TList, class Setup>
    void list(TList& out, eng::Object& screen, Setup setup) {
        // The holder is attached under the screen's own object, so it belongs to that screen's
        // hierarchy. The tile is a separate template that the list uses as its pattern.
        eng::Object& content = eng::Scene::instance().createTemplate("Content");
        content.setParent(&screen, false);
        out.contentHolder = eng::Handle<eng::RectTransform>(content.addComponent<eng::RectTransform>());
        eng::Object& tile = eng::Scene::instance().createTemplate("Tile");
        tile.addComponent<eng::RectTransform>();
        TView& view = tile.addComponent<TView>();
        // The two tile types name their count text differently, so the caller supplies the step
        // that adds and links it. It runs once the view is on the tile.
        setup(tile, view);
        out.itemPattern = eng::Handle<TView>(view);
    }
    static std::shared_ptr<LootItem> item(const std::string& key, double count) {
        auto i = std::make_shared<LootItem>();
        i->ItemKey = key;
        i->Count = count;
        return i;
    }
    // Reads the text on the tiles and not the saved counts, so a storage change that never reached
    // the screen shows up as a difference.
    static std::vector<std::string> counts(const InventoryScreen& screen) {
        std::vector<std::string> out;
        for (OldLootItemView* v : screen.storageList.Views()) out.push_back(v->CountText->text);
        return out;
    }

    std::shared_ptr<GameLootModule> loot;
    SimpleNavigation* nav = nullptr;
};

TEST_F(ItemScreensTest, TheInventoryFollowsTheStorageWhileOpen) {
    LootSaves::AppendToStorageGroupAndSave({item("knife", 3)}, false);
    // A handle and not a pointer, because the test goes on to ask whether the closed screen is
    // gone, and a plain pointer could not tell.
    eng::Handle<InventoryScreen> inventory(*nav->Push<InventoryScreen>(std::make_shared<InventoryIntent>()));
    EXPECT_EQ(counts(*inventory), (std::vector<std::string>{"x3"}));

    // The knife merges into its existing entry, 3 + 1 = 4, and keeps first place; armor gets a new
    // tile after it. No frame runs before the check, so the tiles must update during the save call
    // itself.
    LootSaves::AppendToStorageGroupAndSave({item("armor", 2), item("knife", 1)}, false);
    EXPECT_EQ(counts(*inventory), (std::vector<std::string>{"x4", "x2"}));
    // Taking all four knives removes the tile instead of leaving an "x0".
    LootSaves::RemoveResources({item("knife", 4)}, true);
    EXPECT_EQ(counts(*inventory), (std::vector<std::string>{"x2"}));

    // Following must stop at the close call, not when the object is destroyed: the screen is still
    // readable on the next check and must keep its old tile.
    inventory->OnCloseButton();
    LootSaves::AppendToStorageGroupAndSave({item("pills", 1)}, false);  // no longer followed
    EXPECT_EQ(counts(*inventory), (std::vector<std::string>{"x2"}));
    frames(30);
    EXPECT_FALSE(inventory);
    // No listener may remain on the storage event, since one left behind would outlive its screen.
    EXPECT_EQ(LootSaves::OnChangeInventory().size(), 0u);
}

TEST_F(ItemScreensTest, ALootBoxStoresItsItemsAsItOpensAndFinishesOnlyWhenClosed) {
    int finished = 0;
    // The callback counts its calls, so the test can tell finishing once from finishing early or
    // twice.
    auto content = std::make_shared<LootBoxContent>(
        std::vector<std::shared_ptr<LootItem>>{item("knife", 2), item("money", 150)}, [&] { ++finished; },
        LootBoxContent::BoxType::Big);
    // The checks that follow run without a frame in between, so the items must be stored during
    // the push. Both appear as tiles, although the money goes to the balance and the knife alone
    // to storage.
    eng::Handle<LootBoxScreen> box(*nav->Push<LootBoxScreen>(content));
    const auto& storage = *LootSaves::Data()->Storage;
    ASSERT_EQ(storage.size(), 1u);  // money is credited, not stored
    EXPECT_EQ(storage[0]->Key(), "knife");
    EXPECT_DOUBLE_EQ(GameSaves::Data()->Money->Value(), 150);
    EXPECT_EQ(box->items.Views().size(), 2u);
    EXPECT_EQ(box->boxTypeState.Value(), LootBoxContent::BoxType::Big);
    EXPECT_EQ(finished, 0);

    // Closing must run the callback once and must not store the items again.
    box->OnTakeButton();
    frames(30);
    EXPECT_FALSE(box);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(LootSaves::Data()->Storage->size(), 1u);  // stored once

    // An empty box stores nothing and shows nothing.
    eng::Handle<LootBoxScreen> empty(*nav->Push<LootBoxScreen>(
        std::make_shared<LootBoxContent>(std::vector<std::shared_ptr<LootItem>>{}, nullptr)));
    EXPECT_TRUE(empty->items.Views().empty());
    EXPECT_EQ(LootSaves::Data()->Storage->size(), 1u);
}

// A listener that returns true claims the click, and the tile then does not open the details.
class Swallowing : public eng::Component, public ILootClickListener {
public:
    bool OnLootItemClicked(OldLootItemView&) override { return true; }
};

TEST_F(ItemScreensTest, TilesOpenTheDetailsUnlessTheListenerOrTheirDataSaysNo) {
    eng::Object& tileObject = eng::createObject("Tile");
    auto& tile = tileObject.addComponent<OldLootItemView>();
    auto detailsOpen = [&] { return dynamic_cast<LootItemScreen*>(nav->LastScreen()) != nullptr; };

    // This data has no listener, so it is the data itself that stops the plain click from opening
    // the details.
    tile.SetModel(std::make_shared<OldLootItemData>(item("knife", 1), false, nullptr, true));
    tile.OnClickButton();
    EXPECT_FALSE(detailsOpen());
    tile.OnClickInfoButton();  // the info button opens regardless
    // An assertion that ends the test on failure, because the cast below would give null and be
    // dereferenced.
    ASSERT_TRUE(detailsOpen());
    auto* details = dynamic_cast<LootItemScreen*>(nav->LastScreen());
    EXPECT_EQ(details->titleText->text, "Knife");
    EXPECT_FALSE(details->Model()->infoOnly);
    // The details must be off the top of the navigation, or the later checks that nothing opened
    // would find this screen.
    static_cast<void>(nav->PopLast(false));

    auto& swallowing = tileObject.addComponent<Swallowing>();
    // The listener is passed through the model, so the tile's next click asks it first.
    tile.SetModel(LootItemStatic::ToOldLootItemViewData(item("knife", 1), true, &swallowing));
    tile.OnClickButton();
    EXPECT_FALSE(detailsOpen());

    // A null item must still give a model the tile accepts, and clicking it must do nothing.
    tile.SetModel(LootItemStatic::ToOldLootItemViewData(nullptr, false, nullptr));  // an empty slot
    tile.OnClickButton();
    EXPECT_FALSE(detailsOpen());
}

} // namespace
