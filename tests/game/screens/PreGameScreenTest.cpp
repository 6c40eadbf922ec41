// The pre-game screen: the inventory in its order with one item per weapon group, the detail card
// with its equip button, the doll and its warning, offers bought with money, refreshed for a
// crystal or by their expiry, and the start and back moves.
#include <gtest/gtest.h>

#include "PreGameFixture.h"
#include "engine/core/Loop.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/screens/PresentationScreen.h"

using namespace game;

namespace {

using screenstest::PreGameFixture;

// Drives the pre-game screen as a player would and checks the three places where a move shows: the
// screen's views, the run's context and the saves. A test first writes the storage, money or
// offers, then opens the screen, acts through handlers or real clicks and lets frames or seconds
// pass for what happens later. Equipment ends up in the context that was handed to the screen,
// while purchases and the flags of a started run end up in the saves. Tests that loop over cases
// leave the screen before they open it again.
class PreGameScreenTest : public PreGameFixture {};

TEST_F(PreGameScreenTest, TheInventoryListsStacksBeforeWeaponsAndLargerFirst) {
    auto pistol3 = item("pistol", 3, 12);
    auto medicine = item("medicine", 5);
    auto pistol40 = item("pistol", 40, 11);
    auto pills = item("pills", 5);
    // The stored order differs from the shown one, and medicine stands before pills with the same
    // count, so both the sorting and its stability are checked.
    store({pistol3, medicine, pistol40, pills});
    open();
    std::vector<std::shared_ptr<LootItem>> shown;
    for (LootView* v : screen->inventoryList.Views()) shown.push_back(v->Model());
    // 1005, 1005 (ties keep the inventory order), 60, 23.
    EXPECT_EQ(shown, (std::vector<std::shared_ptr<LootItem>>{medicine, pills, pistol40, pistol3}));
    // Without equipment saved from a last run nothing starts out selected.
    for (const auto& stack : shown) EXPECT_EQ(cell(stack).specialState.Value(), LootView::SpecialType::Unselect);
}

TEST_F(PreGameScreenTest, TheCardEquipsOneGunAtATimeAndTheDollShowsIt) {
    // Both pistols share a key but differ in hash and uses, so they are two cells competing for
    // one gun place.
    auto pistolA = item("pistol", 40, 11);
    auto pistolB = item("pistol", 3, 12);
    auto knife = item("knife", 10, 13);
    store({pistolA, pistolB, knife});
    open();

    screen->OnInventoryItemClick(cell(pistolA));
    ASSERT_NE(card(), nullptr);
    EXPECT_TRUE(card()->hasEquipState.Value());
    EXPECT_FALSE(card()->isUnequipState.Value());
    EXPECT_EQ(card()->stats->nameText->text, "Perfect Pistol");
    card()->OnEquipButton();
    EXPECT_EQ(card(), nullptr);  // the button closes the card
    EXPECT_EQ(context->equipment, (std::vector<std::shared_ptr<LootItem>>{pistolA}));
    EXPECT_EQ(sounds->count("audioEquip"), 1u);
    EquipDollView& doll = *screen->doll;
    EXPECT_TRUE(doll.shootItem->object().activeSelf());
    // The doll shows the very stack from the storage, not a copy of it.
    EXPECT_EQ(doll.shootItem->Model(), pistolA);
    EXPECT_FALSE(doll.meleeItem->object().activeSelf());

    screen->OnInventoryItemClick(cell(knife));
    card()->OnEquipButton();
    // pistolB pushes out pistolA because both are guns; the knife belongs to the melee group and
    // stays.
    screen->OnInventoryItemClick(cell(pistolB));
    card()->OnEquipButton();
    EXPECT_FALSE(selected(pistolA));
    EXPECT_TRUE(selected(pistolB));
    // The cells stand as pistolA with 40 uses, knife with 10 and pistolB with 3, so the knife
    // comes before the pistol.
    EXPECT_EQ(context->equipment, (std::vector<std::shared_ptr<LootItem>>{knife, pistolB}));  // in cell order
    EXPECT_EQ(doll.shootItem->Model(), pistolB);
    EXPECT_EQ(doll.meleeItem->Model(), knife);

    // On an equipped item the card's button unequips it.
    screen->OnInventoryItemClick(cell(knife));
    EXPECT_TRUE(card()->isUnequipState.Value());
    // The same handler equips and unequips; which one happens depends on whether the item is
    // equipped now.
    card()->OnEquipButton();
    EXPECT_EQ(context->equipment, (std::vector<std::shared_ptr<LootItem>>{pistolB}));
    EXPECT_FALSE(doll.meleeItem->object().activeSelf());
}

TEST_F(PreGameScreenTest, TappingAnItemTogglesItsCardAndAnotherItemMovesIt) {
    auto medicine = item("medicine", 2);
    auto knife = item("knife", 10, 13);
    store({medicine, knife});
    open();
    screen->OnInventoryItemClick(cell(knife));
    // Keeps the popup itself, so that the closing can be checked on its object and not just
    // through card() returning null.
    FloatingPopupView* first = screen->LastPopupView();
    ASSERT_NE(card(), nullptr);
    screen->OnInventoryItemClick(cell(knife));
    EXPECT_EQ(card(), nullptr);
    EXPECT_FALSE(first->object().activeSelf());

    screen->OnInventoryItemClick(cell(knife));
    ASSERT_NE(card(), nullptr);
    // The knife's card is still open here, so this click has to hand the card over to the medicine
    // instead of merely closing it.
    screen->OnInventoryItemClick(cell(medicine));
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->Model()->lootView.get(), &cell(medicine));
    // The popup known globally and the one known to the screen must be the same after the move.
    EXPECT_EQ(FloatingPopupView::LastPopup(), screen->LastPopupView());
}

TEST_F(PreGameScreenTest, DeclinedConsumablesGetNoEquipButton) {
    struct Case {
        const char* key;
        bool canEquip;
    };
    // Being a consumable does not decide it: pills and post are refused, medicine and armor are
    // accepted.
    for (const Case c : {Case{"pills", false}, Case{"post", false}, Case{"medicine", true}, Case{"armor", true}}) {
        SCOPED_TRACE(c.key);
        auto stack = item(c.key, 1);
        store({stack});
        open();
        screen->OnInventoryItemClick(cell(stack));
        ASSERT_NE(card(), nullptr);
        EXPECT_EQ(card()->hasEquipState.Value(), c.canEquip);
        // Leaves the screen so that the next case opens a new one on its own storage. The cast
        // drops the returned value on purpose.
        static_cast<void>(nav->PopLast(false));
        frames(2);
    }
}

TEST_F(PreGameScreenTest, LastRunsEquipmentIsMatchedAndAMissingItemWarnsOnce) {
    auto pistol = item("pistol", 40, 11);
    auto medicine = item("medicine", 4);
    store({pistol, medicine});
    GameSaves::ChangeAndSave([](GameSavesData& d) {
        // By hash for a weapon, by key for a stack; the knife is gone.
        d.lastEquip = eng::nrbf::makeList<std::shared_ptr<LootItem>>(
            {item("pistol", 1, 11), item("knife", 5, 99), item("medicine", 1)});
    });
    open();
    // The context gets the stored stacks with their present counts, not the saved entries they
    // were matched with.
    EXPECT_EQ(context->equipment, (std::vector<std::shared_ptr<LootItem>>{pistol, medicine}));
    EXPECT_EQ(screen->doll->state.Value(), EquipInfo::Status::Warning);
    EXPECT_TRUE(selected(pistol));
    EXPECT_TRUE(selected(medicine));
    // The missing knife is reported by the first doll refresh alone; the next one finds nothing
    // missing and drops the warning.
    screen->RefreshDoll();
    EXPECT_EQ(screen->doll->state.Value(), EquipInfo::Status::None);
}

TEST_F(PreGameScreenTest, BuyingAnOfferSpendsMoneyStoresTheItemAndEquipsItAfterItsCard) {
    // 150 covers the offer at 100 but not the one at 500, so one slot can be bought and the other
    // cannot.
    setMoney(150);
    auto gun = offer(item("pistol", 25, 77), 100);
    auto dear = offer(item("knife", 25, 78), 500);
    saveOffers({gun, dear});
    open();
    ASSERT_EQ(slots().size(), 2u);
    EXPECT_TRUE(screen->hasOffers.Value());
    EXPECT_EQ(slots()[0]->offerState.Value(), LootOfferView::Status::Available);
    EXPECT_TRUE(slots()[0]->buyAvailableState.Value());
    EXPECT_EQ(slots()[0]->priceText->text, "100");
    // Being on sale and being affordable are separate states: this slot stays Available further
    // down although its buy button is off.
    EXPECT_FALSE(slots()[1]->buyAvailableState.Value());

    slots()[1]->OnBuyButton();  // not affordable: nothing happens
    frames(2);
    EXPECT_DOUBLE_EQ(saves().Money->Value(), 150);
    EXPECT_FALSE(dear->isBuyed);

    // A real click also covers the button's wiring. Since the slots are rebuilt, slots() is called
    // anew for the checks that follow.
    eng::Ui::instance().click(*slots()[0]->buyButton);  // the slot is rebuilt inside the click
    EXPECT_DOUBLE_EQ(saves().Money->Value(), 50);
    EXPECT_TRUE(gun->isBuyed);
    ASSERT_EQ(LootSaves::Data()->Storage->size(), 1u);
    auto stored = (*LootSaves::Data()->Storage)[0];
    // Compared by IsSame and not by pointer, so the test does not demand that the storage holds
    // the offer's own object.
    EXPECT_TRUE(stored->IsSame(gun->item.get()));
    EXPECT_EQ(slots()[0]->offerState.Value(), LootOfferView::Status::Empty);  // a bought offer leaves its slot empty
    EXPECT_EQ(slots()[1]->offerState.Value(), LootOfferView::Status::Available);

    // The pistol's first-time card comes first; the pistol is equipped after it closed.
    seconds(0.5f);
    // Hides the fixture's card() within this test; here it is the presentation screen lying on top
    // of the navigation.
    auto* card = dynamic_cast<PresentationScreen*>(nav->LastScreen());
    ASSERT_NE(card, nullptr);
    // The item is already paid for and stored, but equipping it waits until the presentation is
    // closed.
    EXPECT_TRUE(context->equipment.empty());
    card->OnCloseButton();
    seconds(1.5f);
    EXPECT_EQ(context->equipment, (std::vector<std::shared_ptr<LootItem>>{stored}));
    EXPECT_TRUE(selected(stored));
    EXPECT_EQ(screen->doll->shootItem->Model(), stored);

    // Saved: the bought flag and the money survive a reload.
    GameSaves::LoadAndCheck();
    EXPECT_DOUBLE_EQ(saves().Money->Value(), 50);
    EXPECT_TRUE((*saves().pregameOffers)[0]->isBuyed);
}

TEST_F(PreGameScreenTest, ABoughtPillsOfferIsStoredButNotEquipped) {
    setMoney(100);
    saveOffers({offer(item("pills", 1), 10)});
    open();
    // Pills are among the consumables that cannot be equipped, so the purchase ends in the
    // storage: 100 - 10 leaves 90 and the equipment stays empty.
    buy(*slots()[0]);
    EXPECT_DOUBLE_EQ(saves().Money->Value(), 90);
    EXPECT_EQ(LootSaves::Data()->Storage->size(), 1u);
    EXPECT_TRUE(context->equipment.empty());
}

TEST_F(PreGameScreenTest, ASlotWithoutAnOfferToSellChargesNothing) {
    // 1000 would pay for any of these offers at 10, so a refusal cannot come from a lack of money.
    setMoney(1000);
    struct Case {
        const char* name;
        std::shared_ptr<LootOffer> offer;
        bool boughtMeanwhile;
    };
    for (const Case& c : {Case{"empty slot", nullptr, false}, Case{"bought elsewhere", offer(item("knife", 5, 3), 10), true},
                          Case{"offer without an item", offer(nullptr, 10), false}}) {
        SCOPED_TRACE(c.name);
        // The case without an offer still needs a slot on the screen, so a spare knife is saved
        // and its slot is emptied afterwards.
        saveOffers({c.offer ? c.offer : offer(item("knife", 5, 4), 10)});
        open();
        LootOfferView& slot = *slots()[0];
        if (!c.offer) slot.SetModel(std::make_shared<LootOfferData>(eng::Handle<IOffersOwner>(), nullptr));
        // The owner is passed as a handle tied to the screen's life token, so the slot's data can
        // tell when the screen is gone.
        if (c.offer) slot.SetModel(std::make_shared<LootOfferData>(
                         eng::Handle<IOffersOwner>(static_cast<IOffersOwner*>(&*screen), screen->lifeToken()), c.offer));
        // Set after the model was assigned, so the slot's look is out of date and the purchase
        // itself has to check the flag.
        if (c.boughtMeanwhile) c.offer->isBuyed = true;  // the slot still shows it
        // Starts the purchase directly and goes past the slot's button, so the refusal must come
        // from OnBuyOffer.
        eng::spawn(screen->OnBuyOffer(slot));
        frames(2);
        EXPECT_DOUBLE_EQ(saves().Money->Value(), 1000);
        EXPECT_TRUE(LootSaves::Data()->Storage->empty());
        static_cast<void>(nav->PopLast(false));
        frames(2);
    }
}

TEST_F(PreGameScreenTest, ACrystalBuysNewOffersThatRollWithOneStartSound) {
    setMoney(5000, 1);
    saveOffers({offer(item("knife", 5, 3), 10)});
    open();
    // Remembers the list itself: new offers come as another list, so comparing the two tells a
    // refresh from no change.
    const auto before = saves().pregameOffers;
    EXPECT_TRUE(eng::Ui::instance().click(*screen->refreshOffersButton));
    EXPECT_DOUBLE_EQ(saves().Crystals->Value(), 0);
    EXPECT_NE(saves().pregameOffers, before);
    ASSERT_EQ(slots().size(), saves().pregameOffers->size());
    ASSERT_EQ(slots().size(), 3u);
    for (LootOfferView* slot : slots()) EXPECT_TRUE(slot->rollingState.Value());
    // Three slots start rolling together but share one start sound, unlike the finish sound, which
    // is counted three times below.
    EXPECT_EQ(sounds->count("audioRollStart"), 1u);

    std::vector<size_t> stillRolling;
    // The slots stop one after another, about a second apart, so 2, 1 and 0 are still rolling
    // after the three steps.
    for (int second = 1; second <= 3; ++second) {
        seconds(1.0f);
        size_t rolling = 0;
        for (LootOfferView* slot : slots()) rolling += slot->rollingState.Value() ? 1 : 0;
        stillRolling.push_back(rolling);
    }
    EXPECT_EQ(stillRolling, (std::vector<size_t>{2, 1, 0}));
    EXPECT_EQ(sounds->count("audioRollFinish"), 3u);

    // No crystal left: nothing changes.
    const auto now = saves().pregameOffers;
    // The handler is called directly, so it must refuse by itself when the crystals are at 0,
    // whatever the button shows.
    screen->OnRefreshOffersButton();
    EXPECT_EQ(saves().pregameOffers, now);
}

TEST_F(PreGameScreenTest, TheExpiryTimerRefillsTheOffers) {
    setMoney(5000);
    auto old = offer(item("knife", 5, 3), 10);
    // The offer runs out after 2 seconds; open() takes 0.5 and the wait below another 3, so the
    // expiry falls while the screen is open.
    saveOffers({old}, 2);
    open();
    ASSERT_EQ(slots().size(), 1u);
    seconds(3.0f);
    ASSERT_TRUE(saves().pregameOffers);
    EXPECT_EQ(saves().pregameOffers->size(), 3u);
    EXPECT_NE((*saves().pregameOffers)[0], old);
    EXPECT_EQ(slots().size(), 3u);
    // The refill must also set a new deadline; with the old one the time left would be used up.
    EXPECT_GT(saves().GetPregameOffersLeftTime(), 500.0f);
}

TEST_F(PreGameScreenTest, WithoutTheContractsDataExpiredOffersStayAndTheCrystalIsKept) {
    // Removed before the screen opens, so there is no data to make new offers from.
    GameManager::Instance()->contractsConfig = nullptr;  // the contracts' data was refused
    setMoney(100, 1);
    // The deadline lies 5 seconds in the past, so the offers have expired before the screen
    // appears.
    saveOffers({offer(item("knife", 5, 3), 10)}, -5);
    open();
    seconds(1.0f);
    ASSERT_EQ(slots().size(), 1u);
    EXPECT_EQ(slots()[0]->offerState.Value(), LootOfferView::Status::Available);
    // The timer stops at zero and does not count into negative time.
    EXPECT_EQ(screen->offersExpireTimer->timeText->text, game::TimeHelpers::TimeToText(0.0f, false));
    // The crystal is there to be spent, but it must not be taken when no new offers can be made.
    screen->OnRefreshOffersButton();
    EXPECT_DOUBLE_EQ(saves().Crystals->Value(), 1);
    EXPECT_EQ(saves().pregameOffers->size(), 1u);
}

TEST_F(PreGameScreenTest, StartSavesTheRunFlagsAndGoesToTheGame) {
    auto pistol = item("pistol", 40, 11);
    store({pistol});
    // Any value other than 0 would do; it makes the reset by the start visible.
    GameSaves::ChangeAndSave([](GameSavesData& d) { d.contractPosted = 3; });
    open();
    // Goes through real buttons from the cell to the start, so the wiring between them is covered
    // as well as the handlers.
    EXPECT_TRUE(eng::Ui::instance().click(*cell(pistol).getComponent<eng::Button>()));
    ASSERT_NE(card(), nullptr);
    EXPECT_TRUE(eng::Ui::instance().click(*card()->equipButton));
    EXPECT_TRUE(eng::Ui::instance().click(*screen->startButton));
    EXPECT_TRUE(saves().contractRunned);
    EXPECT_EQ(saves().contractPosted, 0);
    // The next run's equipment is matched against this list, so it must hold what was equipped at
    // the start.
    ASSERT_TRUE(saves().lastEquip);
    EXPECT_EQ(*saves().lastEquip, (std::vector<std::shared_ptr<LootItem>>{pistol}));
    seconds(1.0f);
    EXPECT_EQ(screens->gamePushes, 1);
    auto* game = dynamic_cast<screenstest::GameCard*>(nav->LastScreen());
    ASSERT_NE(game, nullptr);
    // The game receives the same context object that the screen filled, and with it the chosen
    // equipment.
    EXPECT_EQ(game->Model(), context);
    EXPECT_FALSE(screen);
    // The whole way into the game must leave no warning or error in the log.
    EXPECT_EQ(log->count(eng::LogLevel::Warning) + log->count(eng::LogLevel::Error), 0u);
}

TEST_F(PreGameScreenTest, BackAndTheBackKeyReturnToTheLobby) {
    // The first pass clicks the back button, the second calls the back key's handler; both must
    // lead to the same place.
    for (bool key : {false, true}) {
        SCOPED_TRACE(key);
        open();
        if (key) screen->OnAndroidBack();
        else EXPECT_TRUE(eng::Ui::instance().click(*screen->backButton));
        seconds(1.0f);
        EXPECT_FALSE(screen);
        EXPECT_NE(dynamic_cast<screenstest::LobbyCard*>(nav->LastScreen()), nullptr);
    }
    EXPECT_EQ(screens->lobbyPushes, 2);
    // Two screens were opened and closed by now. A listener left behind would still be called for
    // a screen that no longer exists.
    EXPECT_EQ(LootSaves::OnChangeInventory().size(), 0u);
}

TEST_F(PreGameScreenTest, ItemsOfNoKnownConfigurationShowTheirKeyEverywhere) {
    setMoney(100);
    // The key is in no catalogue, but the hash is set, so the saved equipment can still be matched
    // to this stack.
    auto ghost = item("ghost", 1, 5);
    store({ghost});
    saveOffers({offer(item("phantom", 1, 6), 10)});
    GameSaves::ChangeAndSave(
        [&](GameSavesData& d) { d.lastEquip = eng::nrbf::makeList<std::shared_ptr<LootItem>>({item("ghost", 1, 5)}); });
    open();
    EXPECT_EQ(cell(ghost).titleText->text, "ghost");
    EXPECT_EQ(slots()[0]->loot->titleText->text, "phantom");
    // The slot's own title stays empty; the key appears in the item cell inside the slot.
    EXPECT_EQ(slots()[0]->titleText->text, "");
    ASSERT_EQ(screen->doll->otherItems.Views().size(), 1u);  // neither melee nor gun
    EXPECT_EQ(screen->doll->otherItems.Views()[0]->titleText->text, "ghost");

    screen->OnInventoryItemClick(cell(ghost));
    ASSERT_NE(card(), nullptr);
    // Having been taken over from the last run does not give the item an equip button.
    EXPECT_FALSE(card()->hasEquipState.Value());
    EXPECT_EQ(card()->stats->nameText->text, "ghost");
    EXPECT_TRUE(card()->stats->paramsList.Views().empty());

    // An unknown item can still be bought: 100 - 10 leaves 90, and the storage then holds the
    // ghost and the phantom.
    buy(*slots()[0]);
    EXPECT_DOUBLE_EQ(saves().Money->Value(), 90);
    EXPECT_EQ(LootSaves::Data()->Storage->size(), 2u);
}

} // namespace
