/*
 * Builds the world that a lobby test runs in and gives the test a player's hands. SetUp loads the
 * modules, then the game manager that needs their loot configuration, then a navigation made from
 * templates, so each step finds the one before it ready. A test first puts a contract in the saves
 * with contract() and holdRun(), then calls openLobby(), and from there moves time with seconds()
 * or nextShow(). Rewards travel from the loot-show double as a Shown model on a LootShowCard, and
 * reach the storage when nextShow() takes them off the screen.
 */
#pragma once
// A lobby on a navigation built in code, with the default loot, areas and contracts: the loot-show
// screen is a double that records what it shows and stores it when the test closes it, and the
// pre-game screen is a stand-in found by its template name.
#include <memory>
#include <string>
#include <vector>

#include "../UiScreenFixtures.h"
#include "engine/core/Random.h"
#include "game/core/GameModulesManager.h"
#include "game/field/GameManager.h"
#include "game/loot/GameLootModule.h"
#include "game/mission/GameSaves.h"
#include "game/field/IStartRoad.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/IncomeScreen.h"
#include "game/screens/LobbyScreen.h"
#include "game/screens/PresentationScreen.h"
#include "game/ui/UIDefaults.h"

namespace lobbytest {

struct Shown {
    std::vector<std::shared_ptr<game::LootItem>> items;
    bool preventNextBox = false;
    bool isAutoclose = false;
};

class LootShowCard : public game::BasicScreen<Shown> {};
// Has the same model type as OtherGameCard below, so a search by model type alone would find the
// other one, which stands earlier in the template list.
class PreGameCard : public game::BasicScreen<game::GameContext> {};
// Another screen of the same model type, registered first.
class OtherGameCard : public game::BasicScreen<game::GameContext> {};

class LootScreensDouble : public game::ILootScreens {
public:
    // A box pushed here is dropped: nothing is shown or stored for it.
    void PushLootBox(std::shared_ptr<game::LootBoxContent>) override {}
    void PushLootShow(std::vector<std::shared_ptr<game::LootItem>> items, std::shared_ptr<game::LootItem>,
                      bool preventNextBox, bool isAutoclose) override {
        // With no live navigation the items are dropped, so a test sees neither a card nor a
        // stored reward.
        if (auto* nav = game::SimpleNavigation::Instance())
            nav->Push<LootShowCard>(std::make_shared<Shown>(Shown{std::move(items), preventNextBox, isAutoclose}));
    }
};


// Keeps the area events as "name=index".
class AnalyticsDouble : public game::IGameAnalytics {
public:
    std::vector<std::string> events;
    eng::Task<void> Initialize() override { co_return; }
    void AddProgressionEvent(Progression, const std::string&, const std::string&) override {}
    // Keeps the first parameter's value and ignores the rest, so opening area 1 is recorded as
    // "area_open=1". An event without parameters makes at() throw.
    void LogEventWithKeying(const std::string& name, const Params& params, const std::string&) override {
        events.push_back(name + "=" + std::to_string(params.at(0).second));
    }
    void LogEvent(const std::string&, const Params&) override {}
};

class LobbyFixture : public uiframetest::NavFixture {
protected:
    void SetUp() override {
        NavFixture::SetUp();
        // Fixed seeds keep whatever is drawn from the shared generator the same on each run.
        eng::Random::instance().initState(3);
        eng::Random::instance().seedFreshSequence(3);
        game::UIDefaults::Load();
        loot = game::GameLootModule::Load("loot/GameLootModule.json");
        // The module holds this reference weakly, so the shared pointer kept by the fixture is
        // what keeps the double alive during a test.
        loot->lootScreens = lootScreens;
        // The order matters: the card with the shared model type comes before the pre-game one, so
        // a lobby that picked its target by model type would land on the wrong screen.
        std::vector<eng::Object*> templates{&screenTemplate<LootShowCard>("LootShow", false, "").object(),
                                            &screenTemplate<OtherGameCard>("GameScreen", true, "").object(),
                                            &screenTemplate<PreGameCard>(game::LobbyScreen::kPreGameTemplate, true, "").object(),
                                            &screenTemplate<game::PresentationScreen>("Card", false, "").object(),
                                            &lobbyTemplate(), &incomeTemplate()};
        eng::Scene::instance().load(
            [&] { eng::createObject("Modules").addComponent<game::GameModulesManager>().modules = {loot}; });
        frames(1);  // the loot module runs: contracts name its drop kinds
        eng::Scene::instance().load([&] {
            eng::Object& root = eng::createObject("Game");
            // The object stays inactive while the manager's fields are filled in, so the manager
            // starts with its configurations and analytics already set, at the setActive(true)
            // below.
            root.setActive(false);
            manager = &root.addComponent<game::GameManager>();
            manager->startOnField = true;  // the start road has nowhere to go here
            manager->areasConfig = game::AreasConfig::Load("mission/areas.json");
            // Contracts are read against the drop kinds and the areas, so both must be loaded
            // before this line.
            manager->contractsConfig =
                game::ContractsConfig::Load("mission/contracts.json", *loot->Config, manager->areasConfig);
            manager->analytics = &analytics;
            root.setActive(true);
        });
        nav = &makeNavigation(templates);
        frames(3);
        // Start-up messages are thrown away, so a later log check can match only what happened
        // during the test itself.
        log->clear();
    }

    // The lobby: a card with a name and the tries row, and the buttons' rectangle.
    eng::Object& lobbyTemplate() {
        game::LobbyScreen& lobby = screenTemplate<game::LobbyScreen>("LobbyScreen", true, "");
        eng::Object& card = eng::Scene::instance().createTemplate("Contract");
        card.setParent(&lobby.object(), false);
        card.addComponent<eng::RectTransform>();
        auto& view = card.addComponent<game::ContractView>();
        eng::Object& name = eng::Scene::instance().createTemplate("Name");
        name.setParent(&card, false);
        view.nameText = eng::Handle<eng::Text>(name.addComponent<eng::Text>());
        lobby.currentContract = eng::Handle<game::ContractView>(view);
        eng::Object& buttons = eng::Scene::instance().createTemplate("Buttons");
        buttons.setParent(&lobby.object(), false);
        // The rectangle and the start button sit on one object, so folding the rectangle to zero
        // scale folds the button with it.
        lobby.buttonsRect = eng::Handle<eng::RectTransform>(buttons.addComponent<eng::RectTransform>());
        lobby.startButton = eng::Handle<eng::Button>(buttons.addComponent<eng::Button>());
        return lobby.object();
    }

    // The mailbox: held cards and mailbox cards told apart by their template's name.
    eng::Object& incomeTemplate() {
        game::IncomeScreen& income = screenTemplate<game::IncomeScreen>("IncomeScreen", true, "");
        eng::Object& list = eng::Scene::instance().createTemplate("Cards");
        list.setParent(&income.object(), false);
        income.contracts.contentHolder = eng::Handle<eng::RectTransform>(list.addComponent<eng::RectTransform>());
        // Makes a card template without a parent; the caller's template name is what tells the two
        // kinds apart.
        auto card = [](const std::string& name) {
            eng::Object& o = eng::Scene::instance().createTemplate(name);
            o.addComponent<eng::RectTransform>();
            return eng::Handle<game::ContractView>(o.addComponent<game::ContractView>());
        };
        income.contracts.itemPattern = card("Held");
        income.contracts.incomePrefab = card("Mailed");
        eng::Object& empty = eng::Scene::instance().createTemplate("Empty");
        empty.setParent(&income.object(), false);
        // The false state has no objects to show and the true state has the Empty object.
        income.emptyState.entries = {{false, {}}, {true, {eng::Handle<eng::Object>(empty)}}};
        return income.object();
    }

    // Gives the live data and not a copy, so a test that compares before and after must first copy
    // the number it needs into a local.
    static game::GameSavesData& saves() { return *game::GameSaves::Data(); }
    // A contract of that many one-floor stages, `done` done and `paid` paid, of `stars` stars.
    std::shared_ptr<game::ContractData> contract(int32_t stages, int32_t done, int32_t paid, int32_t stars,
                                                 int32_t failed = 0) {
        auto c = std::make_shared<game::ContractData>();
        // Any index but 0 will do here: the narration test gives index 0 to the contract that
        // plays a sound.
        c->index = 5;
        c->options = std::make_shared<game::ContractOptions>();
        // Puts the quality in the middle of its star's fifth, away from the borders where rounding
        // could change the star count: 1 star gives 0.1, 3 stars give 0.5, and no stars give
        // exactly 0.
        c->options->quality = stars > 0 ? (static_cast<float>(stars) - 0.5f) / 5.0f : 0.0f;
        c->milestones = eng::nrbf::makeList<std::shared_ptr<game::ContractData::Milestone>>();
        for (int32_t i = 0; i < stages; ++i) c->milestones->push_back(std::make_shared<game::ContractData::Milestone>(1));
        // The gap between done and paid decides how a pending run is settled: done 1 and paid 0 is
        // a won stage still to be paid, while done 1 and paid 1 is a lost run.
        c->milestonesProgress = done;
        c->milestonesRewarded = paid;
        c->failedCounts = failed;
        // The first reward is paid for a stage, the second for the whole contract.
        c->subtaskReward = item("money", 100);
        c->reward = item("crystals", 3);
        return c;
    }
    static std::shared_ptr<game::LootItem> item(const std::string& key, double count) {
        auto i = std::make_shared<game::LootItem>();
        i->ItemKey = key;
        i->Count = count;
        return i;
    }
    // Saves the contract as the only one held, with a run of it pending.
    void holdRun(const std::shared_ptr<game::ContractData>& c, bool running = true) {
        game::GameSaves::ChangeAndSave([&](game::GameSavesData& d) {
            // The list holds the same object that the test keeps, so a test can compare pointers
            // to see whether the contract was replaced and can read its counters directly.
            d.contracts = eng::nrbf::makeList<std::shared_ptr<game::ContractData>>({c});
            d.contractRunned = running;
            // Not zero, so that the reset to 0 after settling can be seen.
            d.contractPosted = 2;
        });
    }

    // The saves, the last game context and the configurations must be in place before this call,
    // because the lobby starts to settle the run from them once it is pushed.
    game::LobbyScreen& openLobby() {
        game::LobbyScreen* lobby = nav->Push<game::LobbyScreen>(nullptr);
        EXPECT_NE(lobby, nullptr);
        return *lobby;
    }
    // Advances real time in steps of 20 ms.
    void seconds(float s) {
        // Adding a half rounds to the nearest frame, so a float product just under a whole number
        // does not lose one: 1.5 s is 75 frames.
        for (int i = 0; i < static_cast<int>(s * 50.0f + 0.5f); ++i) frames(1, 0.02f);
    }
    // Null when the top screen is of another type, so it also serves as a test for which screen is
    // on top.
    template <class T>
    T* top() const {
        return dynamic_cast<T*>(nav->LastScreen());
    }
    // Waits for the next loot show, records it, stores its items as the real screen does on
    // closing, and closes it.
    Shown nextShow(float within = 10.0f) {
        for (float t = 0; t < within && !top<LootShowCard>(); t += 0.02f) frames(1, 0.02f);
        LootShowCard* show = top<LootShowCard>();
        if (!show) {
            // Marks the test as failed but lets it go on with an empty result, so the comparisons
            // that follow still report what was missing.
            ADD_FAILURE() << "no loot show";
            return {};
        }
        // Copied before the close, since the screen and its model may be gone afterwards.
        Shown shown = *show->Model();
        // Stored before the close, so the lobby goes on with the rewards already counted. A show
        // that is never taken through this method stores nothing.
        for (const auto& i : shown.items) loot->AppendToStorageSingleItem(i);
        show->Close();
        // Gives the pop time to finish before the caller looks at the lobby or waits for another
        // show.
        seconds(0.5f);
        return shown;
    }
    // Keeps the order of the items and cuts the count to a whole number, so -1.0 becomes
    // "reputation -1".
    static std::vector<std::string> texts(const std::vector<std::shared_ptr<game::LootItem>>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i->Key() + " " + std::to_string(static_cast<int>(i->Count)));
        return out;
    }

    AnalyticsDouble analytics;
    std::shared_ptr<game::GameLootModule> loot;
    std::shared_ptr<LootScreensDouble> lootScreens = std::make_shared<LootScreensDouble>();
    // Set in SetUp and owned by their scene objects, so both pointers are good only as long as
    // those objects live.
    game::GameManager* manager = nullptr;
    game::SimpleNavigation* nav = nullptr;
};

} // namespace lobbytest
