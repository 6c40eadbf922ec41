// The contract card drawn from its contract: floors with the stages' final floors apart, stars,
// tries, difficulty, rewards; its stamp and punch; contracts read from saved files with parts
// missing.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/Scene.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/loot/EnumText.h"
#include "game/screens/ContractView.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

using Status = ContractView::Status;

// Builds a contract card by hand, with its lists, texts, slider, buttons and stamps, and checks
// what SetModel, SetStatus and the buttons do to it. SetUp wires the view's fields to fresh
// objects, contract() supplies a complete contract, and show() wraps one in a ContractInfo and
// hands it to the view. Tests then change single parts of that contract or leave them out. Rows
// are judged through the item models' IsActive flags, stamps through their objects, and animations
// by stepping frames at 60 per second.
class ContractViewTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Scene::instance().load([&] {
            eng::Object& card = eng::createObject("Card");
            card.addComponent<eng::RectTransform>();
            view = &card.addComponent<ContractView>();
            view->nameText = eng::Handle<eng::Text>(child(card, "Name").addComponent<eng::Text>());
            view->progressBarList.contentHolder = holder(card, "Floors");
            view->progressBarList.itemPattern = pattern("Floor", false);
            // A separate pattern for a stage's last floor; its object name lets a test tell the
            // two kinds of row apart.
            view->progressBarList.goalPrefab = pattern("Goal", true);
            view->qualityBarList.contentHolder = holder(card, "Stars");
            view->qualityBarList.itemPattern = pattern("Star", false);
            view->triesBarList.contentHolder = holder(card, "Tries");
            view->triesBarList.itemPattern = pattern("Try", false);
            view->hardnessSlider = eng::Handle<eng::Slider>(child(card, "Hardness").addComponent<eng::Slider>());
            view->hardnessColorImage = eng::Handle<eng::Image>(child(card, "HardnessColor").addComponent<eng::Image>());
            // Green at 0 and red at 1, so a hardness of 0.25 reads as red 0.25 and green 0.75.
            view->hardnessColors.keys = {{0.0f, {0, 1, 0, 1}}, {1.0f, {1, 0, 0, 1}}};
            view->rewardView = eng::Handle<LootView>(child(card, "Reward").addComponent<LootView>());
            view->rewardView->titleText = eng::Handle<eng::Text>(child(card, "RewardTitle").addComponent<eng::Text>());
            view->statusText = eng::Handle<eng::Text>(child(card, "Stamp").addComponent<eng::Text>());
            view->selectButton = eng::Handle<eng::Button>(child(card, "Select").addComponent<eng::Button>());
            view->acceptButton = eng::Handle<eng::Button>(child(card, "Accept").addComponent<eng::Button>());
            view->declineButton = eng::Handle<eng::Button>(child(card, "Decline").addComponent<eng::Button>());
            // The order fixes the indexes in stamps: 0 is None, 1 Completed, 2 Failed. The other
            // statuses have no entry here.
            for (Status s : {Status::None, Status::Completed, Status::Failed}) {
                stamps.push_back(eng::Handle<eng::Object>(child(card, "Stamp" + std::to_string(int(s)))));
                view->status.entries.push_back({s, {stamps.back()}});
            }
        });
        frames(1);
    }

    static eng::Object& child(eng::Object& parent, const std::string& name) {
        eng::Object& o = eng::createObject(name);
        o.setParent(&parent, false);
        return o;
    }
    static eng::Handle<eng::RectTransform> holder(eng::Object& card, const std::string& name) {
        return eng::Handle<eng::RectTransform>(child(card, name).addComponent<eng::RectTransform>());
    }
    // An item template; a goal floor carries a reward cell.
    static eng::Handle<SimpleItemView> pattern(const std::string& name, bool withReward) {
        eng::Object& o = eng::Scene::instance().createTemplate(name);
        o.addComponent<eng::RectTransform>();
        if (withReward) {
            eng::Object& cell = eng::Scene::instance().createTemplate(name + "Reward");
            cell.setParent(&o, false);
            cell.addComponent<LootView>();
        }
        return eng::Handle<SimpleItemView>(o.addComponent<SimpleItemView>());
    }

    static std::shared_ptr<LootItem> item(const std::string& key) {
        auto i = std::make_shared<LootItem>();
        i->ItemKey = key;
        i->Count = 1;
        return i;
    }
    // Two stages of three and two floors, the first paid.
    static std::shared_ptr<ContractData> contract() {
        // Numbers chosen so each list gives a different pattern: 3 + 2 = 5 floors with the first
        // stage done, 2 failed tries, and a quality of 0.55, which is 2.75 of 5 stars and shows as
        // 3.
        auto c = std::make_shared<ContractData>();
        c->index = 7;
        c->milestones = eng::nrbf::makeList<std::shared_ptr<ContractData::Milestone>>();
        c->milestones->push_back(std::make_shared<ContractData::Milestone>(3));
        c->milestones->push_back(std::make_shared<ContractData::Milestone>(2));
        c->milestonesProgress = 1;
        c->milestonesRewarded = 1;
        c->failedCounts = 2;
        c->options = std::make_shared<ContractOptions>();
        c->options->quality = 0.55f;  // 3 stars
        c->options->hardness = 0.25f;
        c->reward = item("unknown_reward");
        c->subtaskReward = item("unknown_stage_pay");
        return c;
    }
    void show(std::shared_ptr<ContractData> c, std::function<void(ContractView&, Status)> action = {}) {
        view->SetModel(std::make_shared<ContractInfo>(std::move(c), false, std::move(action)));
    }
    // Reads the flag each row was given, not whether its object is active, so it tells filled rows
    // from empty ones while both are on the card.
    static std::vector<bool> actives(const std::vector<SimpleItemView*>& views) {
        std::vector<bool> out;
        for (const SimpleItemView* v : views) out.push_back(v->Model()->IsActive);
        return out;
    }

    // A raw pointer, valid only while the card lives. The test that destroys the card must not use
    // it afterwards.
    ContractView* view = nullptr;
    std::vector<eng::Handle<eng::Object>> stamps;
};

TEST_F(ContractViewTest, TheCardShowsFloorsStarsTriesDifficultyAndRewards) {
    show(contract());
    const auto floors = view->progressBarList.Views();
    ASSERT_EQ(floors.size(), 5u);
    std::vector<std::string> kinds;
    // Four letters are enough to tell "Floor" from "Goal" and ignore whatever follows the
    // pattern's name.
    for (const SimpleItemView* f : floors) kinds.push_back(f->object().name().substr(0, 4));
    EXPECT_EQ(kinds, (std::vector<std::string>{"Floo", "Floo", "Goal", "Floo", "Goal"}));
    // One finished stage fills all three of its floors; the two floors of the second stage stay
    // empty.
    EXPECT_EQ(actives(floors), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(actives(view->qualityBarList.Views()), (std::vector<bool>{true, true, true, false, false}));
    // Two failed tries fill two of the three marks.
    EXPECT_EQ(actives(view->triesBarList.Views()), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(view->nameText->text, "Contract #7");
    EXPECT_FLOAT_EQ(view->hardnessSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(view->hardnessColorImage->color.r, 0.25f);
    EXPECT_FLOAT_EQ(view->hardnessColorImage->color.g, 0.75f);
    EXPECT_EQ(view->rewardView->titleText->text, "unknown_reward");  // an unknown key shows itself
    EXPECT_EQ(view->status.Value(), Status::None);

    // Every goal floor's reward cell shows the stage pay.
    int cells = 0;
    // true includes inactive children, so a hidden cell would be found here and fail the check
    // below instead of being skipped.
    for (const LootView* cell : view->progressBarList.GetRect()->object().getComponentsInChildren<LootView>(true)) {
        ++cells;
        EXPECT_TRUE(cell->object().activeInHierarchy());
        EXPECT_EQ(cell->Model()->Key(), "unknown_stage_pay");
    }
    EXPECT_EQ(cells, 2);
}

TEST_F(ContractViewTest, EmptyStarsCanBeLeftOutAndARedrawReplacesTheRows) {
    // Without empty stars the list holds just the three earned ones, not five rows with two
    // unfilled.
    view->hideQualityEmpty = true;
    show(contract());
    EXPECT_EQ(actives(view->qualityBarList.Views()), (std::vector<bool>{true, true, true}));
    auto fewer = contract();
    // Leaves the stage of three floors. Three rows afterwards, not eight, show that the redraw
    // removed the old ones.
    fewer->milestones->pop_back();
    fewer->options->quality = 0;
    show(fewer);
    EXPECT_EQ(view->progressBarList.Views().size(), 3u);
    // Quality 0 earns no star, and with the empty ones left out the list has no rows at all.
    EXPECT_TRUE(view->qualityBarList.Views().empty());
}

TEST_F(ContractViewTest, AContractWithPartsMissingShowsWhatItHasAndNothingElse) {
    auto bare = std::make_shared<ContractData>();
    bare->index = 3;
    bare->milestones = eng::nrbf::makeList<std::shared_ptr<ContractData::Milestone>>();
    bare->milestones->push_back(nullptr);  // an empty slot in a saved list
    bare->milestones->push_back(std::make_shared<ContractData::Milestone>(1));
    show(bare);
    EXPECT_EQ(view->nameText->text, "Contract #3");
    // The null stage adds no floor, and the stage of one floor adds a single row, which is a goal
    // floor because it is the last of its stage.
    ASSERT_EQ(view->progressBarList.Views().size(), 1u);
    // Missing options count as quality 0; the empty stars are not left out here, so five unfilled
    // rows remain.
    EXPECT_EQ(actives(view->qualityBarList.Views()), (std::vector<bool>(5, false)));
    EXPECT_FLOAT_EQ(view->hardnessSlider->value(), 0.0f);
    EXPECT_FALSE(view->rewardView->object().activeSelf());
    // No stage pay: the goal floor's reward cell is hidden.
    for (const LootView* cell : view->progressBarList.GetRect()->object().getComponentsInChildren<LootView>(true))
        EXPECT_FALSE(cell->object().activeSelf());

    // A full card is drawn first, so the empty lists below prove that a model without a contract
    // clears old rows.
    show(contract());
    view->SetModel(std::make_shared<ContractInfo>());  // no contract at all
    EXPECT_EQ(view->status.Value(), Status::None);
    EXPECT_TRUE(view->progressBarList.Views().empty());
    EXPECT_TRUE(view->qualityBarList.Views().empty());
    EXPECT_TRUE(view->triesBarList.Views().empty());
}

TEST_F(ContractViewTest, AStampShowsItsNameNearTheCardAndPunchesTheCardUntilItEnds) {
    show(contract());
    const glm::vec3 centre = view->transform().position();
    for (Status s : {Status::Completed, Status::Failed}) {
        SCOPED_TRACE(EnumText(s));
        // The task covers the punch alone. Status, text and position are set before it returns,
        // which is why they are checked before any frame.
        eng::Task<void> stamp = view->SetStatus(s);
        EXPECT_EQ(view->status.Value(), s);
        EXPECT_EQ(view->statusText->text, EnumText(s));
        // The stamp's place may vary, so the test bounds its distance from the card's centre at
        // 130 units, with a little room for rounding.
        EXPECT_LE(glm::length(view->statusText->transform().position() - centre), 130.0f + 1e-3f);
        frames(12);  // 0.2 s
        EXPECT_FALSE(stamp.done());
        EXPECT_NE(view->transform().localScale(), glm::vec3(1.0f));
        // 12 + 14 = 26 frames, about 0.43 s. The punch must end between 0.2 s and that, and put
        // the scale back to exactly 1, so that repeated stamps cannot add up.
        frames(14);
        EXPECT_TRUE(stamp.done());
        EXPECT_EQ(view->transform().localScale(), glm::vec3(1.0f));
    }
    // Counts the active stamps: the second round has to hide the Completed stamp as well as show
    // the Failed one.
    int shown = 0;
    for (const auto& s : stamps) shown += s->activeSelf();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(stamps[2]->activeSelf());

    // None has nothing to punch, so its task is already done when it is returned.
    EXPECT_TRUE(view->SetStatus(Status::None).done());
    EXPECT_EQ(view->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(ContractViewTest, TheButtonsReportToTheModelAndADestroyedCardStopsItsPunch) {
    std::vector<Status> reported;
    // The callback gets the card itself along with the status, so one handler can serve several
    // cards.
    show(contract(), [&](ContractView& card, Status s) {
        EXPECT_EQ(&card, view);
        reported.push_back(s);
    });
    view->selectButton->press();
    view->acceptButton->press();
    view->declineButton->press();
    // One report for each press, in the order pressed; the decline button reports Declined.
    EXPECT_EQ(reported, (std::vector<Status>{Status::Select, Status::Accept, Status::Declined}));

    // A 2 s punch, of which 3 + 60 frames cover only about 1.05 s. The task can be done by then
    // only because the card was destroyed, not because the time ran out.
    eng::Task<void> punch = view->PunchAnim(2.0f);
    frames(3);
    eng::Scene::instance().destroy(view->object());
    frames(60);  // the punch would still run here
    EXPECT_TRUE(punch.done());
    // Only the missing catalogue of this small fixture is reported.
    EXPECT_EQ(log->count(eng::LogLevel::Error), log->count(eng::LogLevel::Error, "No loot catalogue"));
}

} // namespace
