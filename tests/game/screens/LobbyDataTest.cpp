// The lobby's default designer data: the lobby and mailbox templates load, and the lobby draws
// the held contract's card and the reputation toward the next area.
#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/scene/Scene.h"
#include "game/core/GameModulesManager.h"
#include "game/loot/GameLootModule.h"
#include "game/mission/GameSaves.h"
#include "game/mission/IGameAreas.h"
#include "game/screens/IncomeScreen.h"
#include "game/screens/LobbyScreen.h"
#include "game/screens/LootShowScreen.h"
#include "game/screens/NavigationLootScreens.h"
#include "game/screens/ScreensDefaults.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

// Stands in for the area source with a config the fixture sets, so the tests read the real areas
// file without a running game behind it.
class AreasDouble : public IGameAreas {
public:
    std::shared_ptr<AreasConfig> config;
    std::shared_ptr<AreasConfig> Areas() const override { return config; }
};

class LobbyDataTest : public spytest::EngineTest {
protected:
    // Order matters: the defaults are loaded before any template is looked up, the areas are
    // registered before a screen can ask for them, and the screens are registered before a test
    // pushes one. The saves are loaded last, with the loot module already in the scene.
    void SetUp() override {
        EngineTest::SetUp();
        ScreensDefaults::Load();
        loot = GameLootModule::Load("loot/GameLootModule.json");
        areas->config = AreasConfig::Load("mission/areas.json");
        IGameAreas::Register(areas);
        auto& assets = eng::Assets::instance();
        eng::Scene::instance().load([&] {
            eng::createObject("Modules").addComponent<GameModulesManager>().modules = {loot};
            nav = eng::instantiate(*assets.findTemplate("UINavigation")).getComponent<SimpleNavigation>();
        });
        nav->RegisterScreens({eng::Handle<eng::Object>(*assets.findTemplate("LobbyScreen")),
                              eng::Handle<eng::Object>(*assets.findTemplate("IncomeScreen")),
                              eng::Handle<eng::Object>(*assets.findTemplate("UILootShowScreen"))});
        // Kept in a fixture member so that the attached object lives as long as the test; the
        // lost-run test depends on the loot show it brings up.
        lootScreens = NavigationLootScreens::Attach(*loot);
        frames(1);
        GameSaves::LoadAndCheck();
    }
    // Makes a new contract on each call, so two calls give two separate offers with equal values.
    // The numbers are chosen to be visible on the card: index, quality, area, floors and one
    // earlier failure.
    static std::shared_ptr<ContractData> held() {
        auto c = std::make_shared<ContractData>();
        c->index = 12;
        c->options = std::make_shared<ContractOptions>();
        c->options->quality = 0.5f;  // 3 stars
        c->options->hardness = 0.5f;
        c->options->areaIndex = 1;
        c->milestones = eng::nrbf::makeList<std::shared_ptr<ContractData::Milestone>>();
        // The floors add up to 2 + 3 = 5, matching the five progress bars the lobby test expects.
        for (int32_t floors : {2, 3}) c->milestones->push_back(std::make_shared<ContractData::Milestone>(floors));
        c->failedCounts = 1;
        c->subtaskReward = std::make_shared<LootItem>();
        c->subtaskReward->ItemKey = "money";
        c->subtaskReward->Count = 250;
        c->reward = std::make_shared<LootItem>();
        // No item has this key, so the card has to fall back to showing the key as the title with
        // no icon, and an error is logged for it.
        c->reward->ItemKey = "no_such_item";  // read from an older save
        c->reward->Count = 1;
        return c;
    }

    std::shared_ptr<GameLootModule> loot;
    std::shared_ptr<NavigationLootScreens> lootScreens;
    std::shared_ptr<AreasDouble> areas = std::make_shared<AreasDouble>();
    SimpleNavigation* nav = nullptr;
};

TEST_F(LobbyDataTest, TheLobbyShowsTheHeldContractAndTheReputationTowardTheNextArea) {
    GameSaves::ChangeAndSave([](GameSavesData& d) {
        d.contracts = eng::nrbf::makeList<std::shared_ptr<ContractData>>({held()});
        d.Reputation->SetValue(4);
    });
    LobbyScreen* lobby = nav->Push<LobbyScreen>(nullptr);
    ASSERT_NE(lobby, nullptr);
    frames(30);
    ContractView& card = *lobby->currentContract;
    EXPECT_EQ(card.nameText->text, "Contract #12");
    EXPECT_EQ(card.progressBarList.Views().size(), 5u);
    EXPECT_EQ(card.qualityBarList.Views().size(), 5u);
    EXPECT_EQ(card.triesBarList.Views().size(), 3u);
    EXPECT_EQ(card.locationIco->overrideSprite, "area_downtown");
    // The unknown reward must still draw: its key serves as the title, and the icon's override
    // stays empty.
    EXPECT_EQ(card.rewardView->titleText->text, "no_such_item");
    EXPECT_TRUE(card.rewardView->iconImage->overrideSprite.empty());
    EXPECT_TRUE(lobby->currentContract->object().activeInHierarchy());
    EXPECT_TRUE(lobby->startButton);
    ASSERT_TRUE(lobby->reputationView);
    EXPECT_EQ(lobby->reputationView->textField->text, "4 / 10");
    // The bar's target is the same 10 as in the text, the reputation at which the next area opens.
    EXPECT_FLOAT_EQ(lobby->reputationView->progressTarget(), 10.0f);
    // The unknown reward logs expected errors. Comparing the total with the count of that one
    // message lets those through and fails on any other error.
    EXPECT_EQ(log->count(eng::LogLevel::Error), log->count(eng::LogLevel::Error, "CAN'T FIND ITEM INFO"));

    // Changed while the lobby is open, with no frame run before the check, so the text must follow
    // the saved value directly.
    GameSaves::ChangeAndSave([](GameSavesData& d) { d.Reputation->SetValue(9); });
    EXPECT_EQ(lobby->reputationView->textField->text, "9 / 10");
}

TEST_F(LobbyDataTest, ALostRunShowsTheReputationLossOnALootShowThatClosesByItself) {
    // The same object goes into the save and stays here, so the failure count can be read from it
    // afterwards.
    auto contract = held();
    GameSaves::ChangeAndSave([&](GameSavesData& d) {
        d.contracts = eng::nrbf::makeList<std::shared_ptr<ContractData>>({contract});
        d.Reputation->SetValue(4);
        // Marks a run as started and never finished. On opening, the lobby takes that as a loss:
        // reputation drops from 4 to 3, failures rise from 1 to 2, and the flag is cleared so that
        // the loss is not charged again.
        d.contractRunned = true;
    });
    LobbyScreen* lobby = nav->Push<LobbyScreen>(nullptr);
    ASSERT_NE(lobby, nullptr);
    bool shown = false;
    // Runs up to 1500 steps of 0.02 s, which is 30 s, and stops early once the loot show has been
    // seen and the lobby is back on top. The lobby is on top at the start too, so without the
    // shown flag the loop would end before anything happened.
    for (int i = 0; i < 1500 && !(shown && dynamic_cast<LobbyScreen*>(nav->LastScreen())); ++i) {
        frames(1, 0.02f);
        // Stays true once set, because the loot show is gone again by the time the loop ends.
        shown = shown || dynamic_cast<LootShowScreen*>(nav->LastScreen());
    }
    EXPECT_TRUE(shown);
    // If the loop ran out with the loot show still open, this is the check that fails, as nothing
    // here presses a button to close it.
    EXPECT_EQ(nav->LastScreen(), lobby);  // closed by itself
    EXPECT_EQ(GameSaves::Data()->Reputation->Value(), 3);
    EXPECT_EQ(contract->failedCounts, 2);
    EXPECT_FALSE(GameSaves::Data()->contractRunned);
    EXPECT_EQ(lobby->reputationView->textField->text, "3 / 10");
}

TEST_F(LobbyDataTest, TheMailboxListsHeldAndMailedCardsFromItsTemplates) {
    GameSaves::ChangeAndSave([](GameSavesData& d) {
        d.contracts = eng::nrbf::makeList<std::shared_ptr<ContractData>>({held()});
        d.income = eng::nrbf::makeList<std::shared_ptr<ContractData>>({held(), held()});
    });
    IncomeScreen* mailbox = nav->Push<IncomeScreen>(std::make_shared<IncomeIntent>(IncomeIntent::Filter::All));
    ASSERT_NE(mailbox, nullptr);
    frames(2);
    std::vector<std::string> names;
    // The object names tell which template each card was made from, and the list order shows the
    // held contract ahead of the mailed offers.
    for (const ContractView* v : mailbox->contracts.Views()) names.push_back(v->object().name());
    EXPECT_EQ(names, (std::vector<std::string>{"UIContractView(Clone)", "UIContractIncomeView(Clone)",
                                        "UIContractIncomeView(Clone)"}));
    // All three cards carry the unknown reward, so its message is again the one error allowed.
    EXPECT_EQ(log->count(eng::LogLevel::Error), log->count(eng::LogLevel::Error, "CAN'T FIND ITEM INFO"));
}

} // namespace
