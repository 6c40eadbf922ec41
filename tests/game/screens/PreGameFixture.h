/*
 * Brings up the pre-game screen with real saves and configurations, so that tests can drive it
 * through its handlers or by clicks. SetUp goes from the defaults and the loot module through the
 * saves and configurations to the manager, the navigation and the sounds. Tests then fill the
 * saves with store(), saveOffers() and setMoney() and call open(), which pushes the screen with a
 * new context. The helpers cell(), selected(), card() and slots() read the live screen and
 * therefore need open() first.
 */
#pragma once
// The pre-game screen from its default template on a layered navigation, with the default loot,
// contracts and a game manager that only holds the contracts; sounds are recorded by key.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScreenFixtures.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "game/core/GameModulesManager.h"
#include "game/field/GameManager.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootSaves.h"
#include "game/mission/AreasConfig.h"
#include "game/mission/ContractsConfig.h"
#include "game/mission/GameSaves.h"
#include "game/screens/PreGameScreen.h"
#include "game/screens/ScreensDefaults.h"
#include "game/ui/IScreenSounds.h"
#include "ScreenDoubles.h"

namespace screenstest {

class PreGameFixture : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        // Fixed seeds make the random draws repeat from run to run.
        eng::Random::instance().initState(3);
        eng::Random::instance().seedFreshSequence(3);
        game::ScreensDefaults::Load();
        loot = game::GameLootModule::Load("loot/GameLootModule.json");
        eng::Scene::instance().load(
            [&] { eng::createObject("Modules").addComponent<game::GameModulesManager>().modules = {loot}; });
        frames(1);
        game::GameSaves::LoadAndCheck();
        // Not a first start: the manager's start-up road leaves the screens alone.
        game::GameSaves::ChangeAndSave([](game::GameSavesData& d) { d.areaNum = 1; });
        areas = game::AreasConfig::Load("mission/areas.json");
        // The contracts are loaded against the loot configuration and the areas, so both must be
        // there before.
        contracts = game::ContractsConfig::Load("mission/contracts.json", *loot->Config, areas);
        eng::Object& root = eng::createObject("Game");
        // The object stays inactive while the manager gets its configurations; activating it
        // earlier would start the manager without them.
        root.setActive(false);
        auto& manager = root.addComponent<game::GameManager>();
        manager.contractsConfig = contracts;
        manager.areasConfig = areas;
        root.setActive(true);
        nav = &makeLayered();
        nav->RegisterScreens({eng::Handle<eng::Object>(*eng::Assets::instance().findTemplate("UIPreGameScreen")),
                              eng::Handle<eng::Object>(*eng::Assets::instance().findTemplate("UIPresentationScreen"))});
        game::IScreenSounds::Register(sounds);
        frames(3);
    }

    static std::shared_ptr<game::LootItem> item(const std::string& key, double count, int32_t hash = 0) {
        return screenstest::makeItem(key, count, hash);
    }
    // The item may be null, which gives an offer with a price and nothing to sell.
    static std::shared_ptr<game::LootOffer> offer(std::shared_ptr<game::LootItem> what, float price) {
        auto o = std::make_shared<game::LootOffer>();
        o->item = std::move(what);
        o->price = price;
        return o;
    }
    // Replaces the whole storage. The saved list shares the caller's pointers, and cell() relies
    // on that when it compares models.
    static void store(const std::vector<std::shared_ptr<game::LootItem>>& items) {
        game::LootSaves::ChangeStorageAndSave(
            [&](game::LootSaveData& d) { d.Storage = eng::nrbf::makeList<std::shared_ptr<game::LootItem>>(items); }, true);
    }
    // Saved offers that expire after that many seconds.
    static void saveOffers(const std::vector<std::shared_ptr<game::LootOffer>>& offers, double seconds = 600) {
        game::GameSaves::ChangeAndSave([&](game::GameSavesData& d) {
            d.pregameOffers = eng::nrbf::makeList<std::shared_ptr<game::LootOffer>>(offers);
            // The timestamp counts 1e7 ticks per second, so 600 seconds add 6,000,000,000. A
            // negative value gives offers that have already expired.
            d.pregameOffersExpiredTime = game::GameSavesData::TimestampNow() + static_cast<int64_t>(seconds * 1e7);
        });
    }
    // Sets both balances instead of adding to them; leaving out the crystals makes them 0.
    static void setMoney(double money, double crystals = 0) {
        game::GameSaves::ChangeAndSave([&](game::GameSavesData& d) {
            d.Money->SetValue(money);
            d.Crystals->SetValue(crystals);
        });
    }
    // Looks the data up on each call, so the result also holds after the saves were reloaded.
    static game::GameSavesData& saves() { return *game::GameSaves::Data(); }

    // Opens the screen for a contract and lets it appear.
    game::PreGameScreen& open() {
        context = std::make_shared<game::GameContext>();
        context->contract = std::make_shared<game::ContractData>();
        screen = eng::Handle<game::PreGameScreen>(*nav->Push<game::PreGameScreen>(context));
        seconds(0.5f);
        return *screen;
    }
    // The inventory cell of that stack.
    game::LootView& cell(const std::shared_ptr<game::LootItem>& stack) {
        for (game::LootView* v : screen->inventoryList.Views())
            if (v->Model() == stack) return *v;
        throw std::runtime_error("no cell for " + stack->Key());
    }
    bool selected(const std::shared_ptr<game::LootItem>& stack) {
        return cell(stack).specialState.Value() == game::LootView::SpecialType::Select;
    }
    // Returns null when no popup was opened, when the last one is inactive or when it shows
    // another kind of view, so null means that no card is open.
    game::PreGameItemDetailView* card() {
        game::FloatingPopupView* popup = screen->LastPopupView();
        if (!popup || !popup->object().activeSelf()) return nullptr;
        return dynamic_cast<game::PreGameItemDetailView*>(popup->activeView.get());
    }
    // The slots can be rebuilt by a purchase or a refresh, so call this again afterwards instead
    // of keeping the pointers.
    std::vector<game::LootOfferView*> slots() { return screen->offersList.Views(); }
    // Buys through the slot and runs the purchase's follow-ups.
    void buy(game::LootOfferView& slot) {
        slot.OnBuyButton();
        seconds(0.1f);
    }

    std::shared_ptr<game::GameLootModule> loot;
    std::shared_ptr<game::AreasConfig> areas;
    std::shared_ptr<game::ContractsConfig> contracts;
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    game::SimpleNavigation* nav = nullptr;
    std::shared_ptr<game::GameContext> context;
    // Empty until open(), and empty again once the screen is gone, which tests use to check that
    // it was closed.
    eng::Handle<game::PreGameScreen> screen;
};

} // namespace screenstest
