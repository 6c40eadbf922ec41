// The item cell and the info-card texts of an item on the default catalogue: counter, wear and
// condition, the stats rows, and entries whose key the catalogue does not know.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/Scene.h"
#include "game/core/GameModulesManager.h"
#include "game/loot/GameLootModule.h"
#include "game/screens/LootItemStatic.h"
#include "game/screens/LootView.h"
#include "game/ui/UIDefaults.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

// Builds one LootView cell by hand over the default item catalogue and checks the texts, sprites
// and states it derives from an item's key, count and hash. SetUp loads the defaults and the
// catalogue first, then creates the modules object and the cell in one scene, so a test can set a
// model at once. Cell tests make an item, push it through show() and read the cell's fields; the
// same cell is reused within a test, so a later case has to overwrite what an earlier one left.
// The stats, loudness and presentable tests skip the cell and call LootItemStatic directly.
class LootViewTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIDefaults::Load();
        loot = GameLootModule::Load("loot/GameLootModule.json");
        eng::Scene::instance().load([&] {
            eng::createObject("Modules").addComponent<GameModulesManager>().modules = {loot};
            eng::Object& o = eng::createObject("Cell");
            auto text = [&] { return eng::Handle<eng::Text>(eng::createObject("T").addComponent<eng::Text>()); };
            view = &o.addComponent<LootView>();
            view->titleText = text();
            view->counterText = text();
            view->counterUsesText = text();
            view->conditionText = text();
            view->iconImage = eng::Handle<eng::Image>(eng::createObject("Icon").addComponent<eng::Image>());
            view->bgImage = eng::Handle<eng::Image>(eng::createObject("Bg").addComponent<eng::Image>());
            // The prefix and the five sprite names all differ, so an expectation shows exactly
            // which branch picked the value.
            view->counterPrefix = "x";
            view->bgBasicSprite = "bg_basic";
            view->bgWeaponOldSprite = "bg_old";
            view->bgWeaponGoodSprite = "bg_good";
            view->bgWeaponNewSprite = "bg_new";
            view->bgWeaponPremiumSprite = "bg_perfect";
        });
        frames(1);
    }
    // The key is optional so that a null key can be tested too. Hash 0 stands for an item that is
    // not unique; see the presentable test, where it changes the level.
    static std::shared_ptr<LootItem> item(std::optional<std::string> key, double count, int32_t hash = 0) {
        auto i = std::make_shared<LootItem>();
        i->ItemKey = std::move(key);
        i->Count = count;
        i->Hash = hash;
        return i;
    }
    LootView& show(std::shared_ptr<LootItem> i) {
        view->SetModel(std::move(i));
        return *view;
    }

    std::shared_ptr<GameLootModule> loot;
    // Points at a component owned by the scene's object; it is set while the scene loads.
    LootView* view = nullptr;
};

// Counts 0 and 1 leave the counter empty. 1.6 is rounded to 2 and then gets the prefix, while
// negative values, minus infinity included, are written without it.
TEST_F(LootViewTest, TheCounterHidesSingleItemsGroupsLargeCountsAndFormatsOddCountsStably) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double count;
        const char* text;
    } cases[] = {{1, ""},       {0, ""},           {2, "x2"},      {2500, "x2,500"},          {-3, "-3"},
                 {1.6, "x2"},   {std::nan(""), "xNaN"}, {inf, "xInfinity"}, {-inf, "-Infinity"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(show(item("money", c.count)).counterText->text, c.text);
    }
    // The cell still holds the last money item here; title, type and background do not depend on
    // the count, so one check after the loop is enough.
    EXPECT_EQ(view->titleText->text, "Money");
    EXPECT_EQ(view->typeState.Value(), LootView::ItemType::Basic);
    EXPECT_EQ(view->bgImage->overrideSprite, "bg_basic");
}

TEST_F(LootViewTest, AWeaponShowsItsWearClassAndItsUsesThroughTheMask) {
    // The count picks the wear class: -2 is Old, 7 Good, 12 New and 25 Perfect. The shown uses are
    // brought into the int32 range first, so -2 and NaN read as 0 and infinity as 2147483647.
    const struct {
        double count;
        const char* mask;
        const char* bg;
        const char* condition;
        const char* uses;
    } cases[] = {{7, "", "bg_good", "Good", "7"},
                 {25, "{0} left", "bg_perfect", "Perfect", "25 left"},
                 {-2, "{0} left", "bg_old", "Old", "0 left"},
                 {12, "{0 left", "bg_new", "New", "{0 left"},  // a broken mask is shown as it is
                 {std::nan(""), "", "bg_old", "Old", "0"},
                 {std::numeric_limits<double>::infinity(), "", "bg_perfect", "Perfect", "2147483647"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The mask has to be set before show(), because the uses text is read straight after the
        // model is assigned.
        view->usesMask = c.mask;
        show(item("knife", c.count, 7));
        EXPECT_EQ(view->typeState.Value(), LootView::ItemType::Weapon);
        EXPECT_EQ(view->bgImage->overrideSprite, c.bg);
        EXPECT_EQ(view->conditionText->text, c.condition);
        EXPECT_EQ(view->counterUsesText->text, c.uses);
    }
}

TEST_F(LootViewTest, WithoutABasicPictureANonWeaponHidesTheBackgroundAndWithoutBackgroundNothingChanges) {
    view->bgBasicSprite.clear();
    show(item("armor", 1));
    EXPECT_EQ(view->typeState.Value(), LootView::ItemType::Consumable);
    EXPECT_FALSE(view->bgImage->object().activeSelf());

    // Keeps a second handle to the picture, since the view's own one is cleared below and the test
    // must still reach it.
    eng::Handle<eng::Image> bg = view->bgImage;
    // The armor case left the object inactive; without this the last expectation could not hold.
    bg->object().setActive(true);
    bg->overrideSprite = "kept";
    view->bgImage = {};
    // With a background this knife would pick bg_good, so the untouched "kept" proves that the
    // picture was not written to.
    show(item("knife", 7));
    EXPECT_EQ(bg->overrideSprite, "kept");
    EXPECT_TRUE(bg->object().activeSelf());
}

TEST_F(LootViewTest, AnUnknownOrNullKeyShowsTheKeyAloneAndBuildsNoRows) {
    for (const std::optional<std::string>& key : {std::optional<std::string>("moon"), std::optional<std::string>()}) {
        show(item(key, 3));
        EXPECT_EQ(view->titleText->text, key.value_or(""));
        EXPECT_EQ(view->iconImage->overrideSprite, "");
        EXPECT_EQ(view->typeState.Value(), LootView::ItemType::Basic);
        // The counter does not need the catalogue: 3 still becomes "x3".
        EXPECT_EQ(view->counterText->text, "x3");
        // An unknown key still yields a stats object that can be read, with the key as its name
        // and no rows.
        const auto stats = LootItemStatic::GetObjectStats(*item(key, 3), false);
        EXPECT_EQ(stats->name, key.value_or(""));
        EXPECT_EQ(stats->icon, "");
        EXPECT_TRUE(stats->stats.empty());
        EXPECT_TRUE(LootItemStatic::GetObjectStatsList(*item(key, 3), nullptr).empty());
    }
}

// Flattens the stats to pairs of Content and AdditionalContent, so one comparison covers the
// number of rows, their order and both texts.
std::vector<std::pair<std::string, std::string>> rows(const ObjectStatsData& data) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& r : data.stats) out.emplace_back(r->Content, r->AdditionalContent);
    return out;
}
using Rows = std::vector<std::pair<std::string, std::string>>;

TEST_F(LootViewTest, TheStatsOfWeaponsAndConsumablesReadAsTheirRows) {
    // 7 uses fall into the Good class, which goes in front of the name, and the same count fills
    // the comment.
    const auto gun = LootItemStatic::GetObjectStats(*item("pistol", 7, 5), false);
    EXPECT_EQ(gun->name, "Good Pistol");
    EXPECT_EQ(gun->comment, "<color=#56CCF2>7 uses</color>");
    EXPECT_EQ(gun->icon, "item_pistol");
    EXPECT_EQ(gun->description, "Loud, but it reaches.");
    EXPECT_EQ(rows(*gun), (Rows{{"Damage", "1.5 HP"}, {"Time", "1.2s"}, {"Range", "6m"}, {"Loudness", "Quiet"}}));

    // A perfect knife fights with its 30% bonus.
    const auto knife = LootItemStatic::GetObjectStats(*item("knife", 25, 5), false);
    EXPECT_EQ(rows(*knife), (Rows{{"Damage", "1.3 HP"}, {"Time", "0.6s"}, {"Loudness", "None"}}));
    // The second argument set to true leaves the rows out, for the same knife that has three of
    // them with false.
    EXPECT_TRUE(LootItemStatic::GetObjectStats(*item("knife", 25, 5), true)->stats.empty());

    EXPECT_EQ(rows(*LootItemStatic::GetObjectStats(*item("muffler", 1), false)),
              (Rows{{"Noise", "-30%"}, {"Damage", "-15%"}}));
    EXPECT_EQ(rows(*LootItemStatic::GetObjectStats(*item("armor", 1), false)), (Rows{{"Shooting Damage", "-50%"}}));
    const auto pills = LootItemStatic::GetObjectStats(*item("pills", 1), false);
    EXPECT_TRUE(pills->stats.empty());
    EXPECT_TRUE(pills->comment.empty());
}

TEST_F(LootViewTest, LoudnessWordsExcludeTheirUpperBound) {
    // The values sit on or just below the limits: 0.99 is still None while 1 is already Quiet, and
    // 14.9 is Loud while 15 is Very Loud. The function returns C strings, so the texts are
    // compared, not the pointers.
    EXPECT_STREQ(LootItemStatic::LoudnessText(0.99f), "None");
    EXPECT_STREQ(LootItemStatic::LoudnessText(1), "Quiet");
    EXPECT_STREQ(LootItemStatic::LoudnessText(4), "Moderate");
    EXPECT_STREQ(LootItemStatic::LoudnessText(14.9f), "Loud");
    EXPECT_STREQ(LootItemStatic::LoudnessText(15), "Very Loud");
}

TEST_F(LootViewTest, AnItemsPresentableHasItsKeyAndTheWearClassAsLevelForUniqueItems) {
    const auto unique = LootItemStatic::AsPresentable(item("knife", 12, 44));
    EXPECT_EQ(unique->GetKey(), "LootItem_knife");
    EXPECT_EQ(unique->GetLevel(), 2);  // New
    EXPECT_EQ(unique->GetStats()->name, "New Knife");
    // The same 12 uses without a hash give level 0, so the level depends on the item being unique
    // and not on the count alone.
    EXPECT_EQ(LootItemStatic::AsPresentable(item("knife", 12))->GetLevel(), 0);
}

} // namespace
