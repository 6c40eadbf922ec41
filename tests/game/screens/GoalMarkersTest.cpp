// Goal markers and usage indicators on the default templates: the marker's state and icon rules,
// placing and finding markers on a guard, a prop and an elevator, the usage indicator of a spot,
// and a floor goal's info card.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include <glm/gtc/quaternion.hpp>

#include "../LevelFloorObjectsFixtures.h"
#include "game/level/Elevator.h"
#include "game/level/EnvironmentElement.h"
#include "game/level/UsageObject.h"
#include "game/screens/GoalView.h"
#include "game/screens/GoalsTargetObjectStatic.h"
#include "game/screens/LevelFloorGoalStatic.h"
#include "game/screens/ScreensDefaults.h"
#include "game/screens/UsageView.h"
#include "game/units/PlayerBehaviourState.h"

using namespace game;

namespace {

// Builds the markers from the default templates on a bare floor, with no mission or game screen
// behind them.
class GoalMarkersTest : public leveltest::FloorObjectsTest {
protected:
    void SetUp() override {
        FloorObjectsTest::SetUp();
        ScreensDefaults::Load();
        // The screen defaults have to be loaded first, since the marker template is taken from
        // them.
        markers = std::make_unique<GoalsTargetObjectStatic>(GoalsTargetObjectStatic::FromDefaults());
        ASSERT_NE(markers->goalPrefab.get(), nullptr);
        // The ground spans -10 to 10 both ways, and the tests place their objects within it.
        plate(-10, -10, 10, 10);
    }
    // Only the key and the icon are set, so a name shown for such a drop has to come from its key.
    static std::shared_ptr<DropItem> drop(const std::string& key, const std::string& icon) {
        auto config = std::make_shared<DropItemConfig>();
        config->key = key;
        config->icon = icon;
        return std::make_shared<DropItem>(config, 1);
    }
    EnvironmentElement& prop(const char* name, glm::vec3 at = {0, 0, 0}) { return spawn<EnvironmentElement>(name, at); }
    // The default argument is evaluated on each call, so markers pushed without a goal each get a
    // record of their own and never share flags.
    GoalView& push(IGoalsTargetObject& carrier, std::shared_ptr<GoalItem> goal = std::make_shared<GoalItem>()) {
        auto* marker = dynamic_cast<GoalView*>(markers->PushGoal(carrier, std::move(goal)));
        EXPECT_NE(marker, nullptr);
        return *marker;
    }
    static UsageView& usageOf(IGoalsTargetObject& carrier) {
        UsageView* view = GoalsTargetObjectStatic::GetUsageView(carrier);
        EXPECT_NE(view, nullptr) << carrier.GetTargetKey();
        return *view;
    }
    static std::string iconOf(const GoalView& marker) { return marker.iconImages.front()->activeSprite(); }
    // Looks at the holder's own switch and not at its parents, so it tells the marker's state rule
    // apart from a marker that is turned off as a whole.
    static bool shown(const GoalView& marker) { return marker.iconHolder->object().activeSelf(); }

    std::unique_ptr<GoalsTargetObjectStatic> markers;
};

} // namespace

TEST_F(GoalMarkersTest, TheMarkerShowsTheFirstStateThatHoldsOfItsRecord) {
    // Each row drops the first flag still set in the row above, so the rows prove the whole order
    // of precedence: passed, in use, hidden, item required, secret, and normal when nothing holds.
    // Only passed and hidden turn the icon holder off.
    const struct {
        bool passed, usage, hidden, required, secret;
        GoalState state;
        bool holderShown;
    } cases[] = {
        {true, true, true, true, true, GoalState::Passed, false},
        {false, true, true, true, true, GoalState::UsageProccess, true},
        {false, false, true, true, true, GoalState::Hidden, false},
        {false, false, false, true, true, GoalState::ItemsRequired, true},
        {false, false, false, false, true, GoalState::Secret, true},
        {false, false, false, false, false, GoalState::Normal, true},
    };
    float x = -8;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        auto goal = std::make_shared<GoalItem>();
        goal->isPassed = c.passed;
        goal->isUsageProccess = c.usage;
        goal->isHidden = c.hidden;
        goal->isSecret = c.secret;
        if (c.required) goal->requiredItem = drop("key", "ico_key");
        GoalView& marker = push(prop("Safe", {x, 0, 0}), goal);
        // Six props at steps of 3 run from -8 to 7 and stay on the ground.
        x += 3;
        EXPECT_EQ(marker.state.Value(), c.state);
        EXPECT_EQ(shown(marker), c.holderShown);
        // Asks about the whole hierarchy, because the required item's icon can be off through a
        // parent while its own switch is on.
        const bool requiredShown = marker.requiredIconImages.front()->object().activeInHierarchy();
        EXPECT_EQ(requiredShown, c.state == GoalState::ItemsRequired);
        if (requiredShown) {
            EXPECT_EQ(marker.requiredIconImages.front()->activeSprite(), "ico_key");
        }
    }
}

TEST_F(GoalMarkersTest, MarkingChangesTheRecordAndHidingKeepsPassedAndTheIcons) {
    auto goal = std::make_shared<GoalItem>();
    goal->icon = "ico_loot";
    GoalView& marker = push(prop("Safe"), goal);
    // The call has to change both the shared record and the shown state. Code that reads only the
    // record, as the goal arrows do, depends on the first.
    marker.SetUsageProccess(true);
    EXPECT_TRUE(goal->isUsageProccess);
    EXPECT_EQ(marker.state.Value(), GoalState::UsageProccess);
    marker.SetUsageProccess(false);
    EXPECT_EQ(marker.state.Value(), GoalState::Normal);

    // Hiding sets the state again but does not redraw the icons.
    goal->icon = "ico_changed";
    marker.MarkIsHidden();
    EXPECT_TRUE(goal->isHidden);
    EXPECT_EQ(marker.state.Value(), GoalState::Hidden);
    EXPECT_EQ(iconOf(marker), "ico_loot");

    marker.MarkPassed();
    EXPECT_TRUE(marker.IsPassed());
    EXPECT_EQ(iconOf(marker), "ico_changed");
    // Hiding a passed goal sets its flag but cannot bring the marker back out of Passed, which
    // comes first in the order.
    marker.MarkIsHidden();
    EXPECT_EQ(marker.state.Value(), GoalState::Passed);
}

TEST_F(GoalMarkersTest, TheMainIconTakesTheDropThenTheOwnIconThenTheLiftThenTheFloorGoals) {
    const GoalView& prefab = *markers->goalPrefab;
    const auto floorGoal = [](TargetType target, std::string icon) {
        auto g = std::make_shared<LevelFloorGoal>();
        g->target = target;
        g->icon = std::move(icon);
        return g;
    };
    // The rows fix the order of the sources: the drop's icon, the record's own icon, the lift's
    // icon for an exit goal, the floor goal's icon, and last the plain point. An exit goal shows
    // the lift even when it has an icon of its own.
    const struct {
        const char* name;
        std::shared_ptr<LevelFloorGoal> goal;
        std::shared_ptr<DropItem> drop;
        std::string ownIcon;
        std::string expected;
    } cases[] = {
        {"drop over the goal's icon", floorGoal(TargetType::EnvirementObject, "ico_goal"), drop("docs", "ico_docs"), "",
         "ico_docs"},
        {"drop at the lift", floorGoal(TargetType::ElevatorOpen, ""), drop("docs", "ico_docs"), "", "ico_docs"},
        {"basic loot's own icon", nullptr, nullptr, "ico_money", "ico_money"},
        {"nothing set", nullptr, nullptr, "", prefab.icoPoint},
        {"exit lift without an icon", floorGoal(TargetType::ElevatorOpen, ""), nullptr, "", prefab.icoLift},
        {"exit lift with an icon", floorGoal(TargetType::ElevatorOpen, "ico_goal"), nullptr, "", prefab.icoLift},
        {"the goal's icon", floorGoal(TargetType::Enemy, "ico_goal"), nullptr, "", "ico_goal"},
        {"a goal without an icon", floorGoal(TargetType::Enemy, ""), nullptr, "", prefab.icoPoint},
    };
    // With equal icons the rows for the lift and the point could not tell the two rules apart.
    ASSERT_NE(prefab.icoPoint, prefab.icoLift);
    GoalView& marker = push(prop("Safe"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GoalItem other;
        // The record holds only a raw pointer. The table owns the goal and lives to the end of the
        // test, so the pointer stays valid in the marker too.
        other.floorGoal = c.goal.get();
        other.dropItem = c.drop;
        other.icon = c.ownIcon;
        // Asked first about a record that is not the marker's own, then again once a copy is its
        // model. The answer has to depend on the record passed in, and setting the model has to
        // redraw the image.
        EXPECT_EQ(marker.GetMainIcon(&other), c.expected);
        auto own = std::make_shared<GoalItem>(other);
        marker.SetModel(own);
        EXPECT_EQ(marker.GetMainIcon(), c.expected);
        EXPECT_EQ(iconOf(marker), c.expected);
    }
}

TEST_F(GoalMarkersTest, MarkersSitUnderTheirCarriersAndAreFoundThere) {
    Unit& guard = unit(false, {-4, 0, 0});
    EnvironmentElement& safe = prop("Safe", {0, 0, 2});
    // The carrier is turned so that the rotation check below means something: the marker sits at
    // the safe's position but must keep a world rotation of zero.
    safe.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Elevator& lift = spawn<Elevator>("Elevator", {5, 0, 0});
    EnvironmentElement& closet = prop("Closet", {0, 0, -5});

    IGoalsTargetObject* carriers[] = {&guard, &safe, &lift};
    std::vector<GoalView*> pushed;
    for (IGoalsTargetObject* c : carriers) {
        SCOPED_TRACE(c->GetTargetKey());
        GoalView& marker = push(*c);
        pushed.push_back(&marker);
        EXPECT_EQ(marker.object().parent(), &c->targetObject());
        EXPECT_LT(glm::length(marker.transform().position() - c->targetObject().transform().position()), 1e-5f);
        EXPECT_LT(glm::length(glm::vec3(glm::eulerAngles(marker.transform().rotation()))), 1e-5f);
        // The link has to work both ways: from the marker to its carrier, and from the carrier or
        // its object back to the marker.
        EXPECT_EQ(marker.GetOwnerObject(), c);
        EXPECT_EQ(GoalsTargetObjectStatic::GetGoal(*c), &marker);
        EXPECT_EQ(markers->GetGoal(c->targetObject()), &marker);
        EXPECT_TRUE(marker.object().activeSelf());
    }
    // The lift hides its marker as it is placed.
    EXPECT_TRUE(pushed[2]->Goal().isHidden);
    EXPECT_EQ(pushed[2]->state.Value(), GoalState::Hidden);
    // The closet was given no marker, so the search must not return one that belongs to another
    // carrier.
    EXPECT_EQ(GoalsTargetObjectStatic::GetGoal(closet), nullptr);

    std::vector<IGoalMarker*> expected(pushed.begin(), pushed.end());
    // The vectors are compared in order, so the markers have to come back as guard, safe, lift,
    // and the hidden one is still listed.
    EXPECT_EQ(markers->MarkersUnder(field->object()), expected);
    // An inactive marker is no carrier's marker but still one of the field's.
    pushed[1]->object().setActive(false);
    EXPECT_EQ(GoalsTargetObjectStatic::GetGoal(safe), nullptr);
    EXPECT_FALSE(pushed[1]->IsActiveMarker());
    EXPECT_EQ(markers->MarkersUnder(field->object()).size(), 3u);
}

TEST_F(GoalMarkersTest, BasicLootScalesTheIconHolderOnly) {
    GoalView& marker = push(prop("Safe"));
    marker.ScaleIcon(0.85f);
    // The factor applies to the scale the holder has in the template, not to 1. The marker's root
    // keeps a scale of 1.
    const glm::vec3 prefabScale = markers->goalPrefab->iconHolder->localScale();
    EXPECT_LT(glm::length(marker.iconHolder->localScale() - prefabScale * 0.85f), 1e-7f);
    EXPECT_EQ(marker.transform().localScale(), glm::vec3(1));
}

TEST_F(GoalMarkersTest, WithoutATemplateNothingIsPlacedAndItIsLogged) {
    // An empty template handle is allowed: pushing a goal then returns null and logs the carrier's
    // key, and the carrier stays without a marker.
    GoalsTargetObjectStatic none{eng::Handle<GoalView>()};
    EnvironmentElement& safe = prop("Safe");
    EXPECT_EQ(none.PushGoal(safe, std::make_shared<GoalItem>()), nullptr);
    EXPECT_TRUE(log->contains("No goal marker template: the goal on safe is not shown."));
    EXPECT_EQ(GoalsTargetObjectStatic::GetGoal(safe), nullptr);
}

TEST_F(GoalMarkersTest, TheUsageIndicatorShowsFreeSpotsAndTheKindOfGoal) {
    // As a floor build does: the props, then their markers in the same frame.
    EnvironmentElement& plain = prop("Safe", {-8, 0, 0});
    EnvironmentElement& safe = prop("Safe", {-4, 0, 0});
    EnvironmentElement& computer = prop("ComputerDesk", {0, 0, 0});
    EnvironmentElement& closet = prop("Closet", {4, 0, 0});
    EnvironmentElement& emptyCloset = prop("Closet", {8, 0, 0});
    auto loot = std::make_shared<GoalItem>();
    loot->isBasicLoot = true;
    loot->icon = "ico_money";
    push(safe, loot);
    // The records below point at this goal without owning it, so it has to outlive the markers'
    // use here.
    LevelFloorGoal docs;
    auto goal = std::make_shared<GoalItem>();
    goal->floorGoal = &docs;
    goal->dropItem = drop("docs", "ico_docs");
    GoalView& goalMarker = push(computer, goal);
    // A copy of the record and not the same one; otherwise passing the computer's goal would also
    // pass the closet's.
    GoalView& closetMarker = push(closet, std::make_shared<GoalItem>(*goal));
    frames(2);  // the indicators look again a frame after they are shown

    UsageView& safeView = usageOf(safe);
    UsageView& computerView = usageOf(computer);
    UsageView& closetView = usageOf(closet);
    EXPECT_EQ(safeView.usages.size(), 1u);
    EXPECT_TRUE(safeView.availableState.Value());
    // A usable prop without a marker has an indicator, but one that shows no goal.
    EXPECT_EQ(usageOf(plain).goalState.Value(), UsageView::GoalType::None);
    EXPECT_EQ(safeView.goalState.Value(), UsageView::GoalType::BasicLoot);
    EXPECT_EQ(safeView.iconGoal->activeSprite(), "ico_money");
    EXPECT_EQ(computerView.goalState.Value(), UsageView::GoalType::LevelGoal);
    EXPECT_EQ(computerView.iconGoal->activeSprite(), "ico_docs");
    // A full hiding spot shows as loot with or without a goal.
    EXPECT_EQ(closetView.goalState.Value(), UsageView::GoalType::BasicLoot);
    EXPECT_EQ(usageOf(emptyCloset).goalState.Value(), UsageView::GoalType::BasicLoot);

    goalMarker.MarkPassed();
    closetMarker.MarkPassed();
    // Passing the goal reaches the indicator in the same call, with no frame between. The computer
    // falls back to None, while the closet stays BasicLoot because its look does not depend on a
    // goal.
    EXPECT_EQ(computerView.goalState.Value(), UsageView::GoalType::None);
    EXPECT_EQ(closetView.goalState.Value(), UsageView::GoalType::BasicLoot);

    Unit& guard = unit(false, {0, 0, 3});
    UsageObject& spot = *safe.object().getComponentInChildren<UsageObject>();
    spot.SetSubjectUsing(&guard);
    // A spot counts as taken while it has a subject, and the indicator follows each change at
    // once.
    EXPECT_FALSE(safeView.availableState.Value());
    spot.SetSubjectUsing(nullptr);
    EXPECT_TRUE(safeView.availableState.Value());
    spot.SetSubjectUsing(&guard);
    // The guard is still on the spot here. The indicator turns free because it no longer has any
    // spots to look at, not because the guard left.
    safeView.ClearUsages();
    EXPECT_TRUE(safeView.availableState.Value()) << "no spots: free";
}

TEST_F(GoalMarkersTest, ThePlayersStateKeepsEveryIndicatorOfTheFloor) {
    EnvironmentElement& closet = prop("Closet", {-4, 0, 0});
    Elevator& lift = spawn<Elevator>("Elevator", {4, 0, 0});
    Unit& player = unit(true, {0, 0, 4});
    // The indicators are looked for only after two frames, once the props and the player's state
    // have started.
    frames(2);
    auto state = std::dynamic_pointer_cast<PlayerBehaviourState>(player.Bev());
    ASSERT_NE(state, nullptr);
    std::vector<IUsageView*> kept;
    // The handles are turned into plain pointers so that they can be compared with the indicators
    // found through the carriers.
    for (const auto& h : state->levelInteractiveViews) kept.push_back(h.get());
    for (IGoalsTargetObject* c : std::initializer_list<IGoalsTargetObject*>{&closet, &lift}) {
        SCOPED_TRACE(c->GetTargetKey());
        IUsageView* view = &usageOf(*c);
        EXPECT_NE(std::find(kept.begin(), kept.end(), view), kept.end());
        ASSERT_NE(view->uiTransform(), nullptr);
        EXPECT_EQ(view->uiTransform()->localScale(), glm::vec3(1)) << "shown while no battle runs";
    }
}

TEST_F(GoalMarkersTest, AUsageIndicatorWithoutACarrierTurnsItselfOff) {
    eng::Object& loose = eng::createObject("Loose");
    // The parent is a plain object with no goal carrier on it, so the indicator finds nothing to
    // stand for.
    loose.setParent(&field->object());
    eng::Object& child = eng::createObject("Indicator");
    child.setParent(&loose);
    UsageView& view = child.addComponent<UsageView>();
    // It is off as soon as the component is added. The check after two frames shows that no later
    // update turns it on again.
    EXPECT_FALSE(child.activeSelf());
    EXPECT_EQ(view.Model().get(), nullptr);
    frames(2);
    EXPECT_FALSE(child.activeSelf());
}

TEST_F(GoalMarkersTest, AFloorGoalsCardKeepsItsKeyLevelAndRecordPastTheGoal) {
    // The name is the title, else one made from the drop's key (docs gives Docs), else the key
    // without its prefix. The key is "GoalItem_" plus the drop's key, or without a drop the
    // target's name and the target keys joined, so safe and closet give safecloset. The drop's
    // icon wins over the goal's.
    const struct {
        const char* title;
        bool withDrop;
        std::string key, name, icon;
    } cases[] = {
        {"Steal the plans", true, "GoalItem_docs", "Steal the plans", "ico_docs"},
        {"", true, "GoalItem_docs", "Docs", "ico_docs"},
        {"", false, "GoalItem_EnvirementObject_safecloset", "EnvirementObject_safecloset", "ico_goal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " " + c.title);
        std::shared_ptr<IPresentable> card;
        {
            // The goal is destroyed at the end of this block, before the card is read, so the card
            // must have taken its own copy of everything it shows.
            auto goal = std::make_unique<LevelFloorGoal>();
            goal->title = c.title;
            goal->icon = "ico_goal";
            goal->description = "Find them.";
            goal->targetKeys = {"safe", "closet"};
            if (c.withDrop) goal->dropItems.push_back(drop("docs", "ico_docs"));
            card = LevelFloorGoalStatic::AsPresentable(*goal, 2);
        }
        EXPECT_EQ(card->GetKey(), c.key);
        EXPECT_EQ(card->GetLevel(), 2);
        const auto stats = card->GetStats();
        ASSERT_NE(stats, nullptr);
        EXPECT_EQ(stats->name, c.name);
        EXPECT_EQ(stats->icon, c.icon);
        EXPECT_EQ(stats->description, "Find them.");
        EXPECT_EQ(stats->comment, "");
        EXPECT_TRUE(stats->stats.empty());
        EXPECT_EQ(stats->type, DetailItemType::GoalItem);
    }
}
