// Floor goals: the derived names of a goal, the marker state, who may take a goal, and the seeded
// placement of a set's goals with its decoys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SeededRandom.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/mission/FloorGoalsPlacement.h"
#include "support/EngineTest.h"

namespace {

using game::GoalItem;
using game::LevelFloorGoal;
using game::TargetType;

// A carrier of a kind and key, standing on its own scene object.
class Carrier : public game::IGoalsTargetObject {
public:
    // Members are initialized in the order of their declaration, so key_ already holds the moved
    // text when object_ is created from it. Declaring object_ before key_ would make createObject
    // read a string that doesn't exist yet.
    Carrier(TargetType type, std::string key) : type_(type), key_(std::move(key)), object_(&eng::createObject(key_)) {}
    std::string GetTargetKey() const override { return key_; }
    TargetType GetTargetType() const override { return type_; }
    eng::Object& targetObject() override { return *object_; }

private:
    TargetType type_;
    std::string key_;
    // A plain reference to an object of the scene. The carrier doesn't delete it, so clearing the
    // carriers leaves the objects in place.
    eng::Object* object_;
};

// Only the count is compared, not the item's key, so a test sets a single number to decide whether
// the required loot is there.
class Collector : public game::IGoalCollector {
public:
    int carried = 0;
    bool cleared = false;
    bool CheckRequiredLoot(const game::DropItem& required) const override { return carried >= required.count; }
    bool IsFieldCleared() const override { return cleared; }
};

std::shared_ptr<game::DropItem> drop(const std::string& key, int count = 1) {
    auto kind = std::make_shared<game::DropItemConfig>();
    kind->key = key;
    kind->icon = "icon_" + key;
    return std::make_shared<game::DropItem>(kind, count);
}

class FloorGoalsTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Carriers create scene objects in their constructors, so a scene has to be loaded before
        // the first addCarriers.
        eng::Scene::instance().load([] {});
    }
    // Carriers of one kind with keys k0, k1...
    void addCarriers(TargetType type, int n, const std::string& key = "") {
        // Without a key the numbering restarts at k0 on each call. Carriers are appended, so
        // several calls build a mixed list in call order.
        for (int i = 0; i < n; ++i)
            carriers.push_back(std::make_unique<Carrier>(type, key.empty() ? "k" + std::to_string(i) : key));
    }
    // Places the set with that seed; the records in push order, with their carriers.
    void place(const game::FloorGoalsConfig& set, int seed = 5) {
        std::vector<game::IGoalsTargetObject*> list;
        for (auto& c : carriers) list.push_back(c.get());
        // A new generator for each call makes the result depend only on the seed, the set and the
        // carrier list, not on earlier placements.
        eng::SeededRandom random(seed);
        // The records hold plain pointers to carriers. They are dropped here so that a second
        // placement isn't mixed with the first, or with carriers that were cleared meanwhile.
        pushed.clear();
        game::FloorGoalsPlacement::Place(set, list, random, [&](game::IGoalsTargetObject& c, std::shared_ptr<GoalItem> g) {
            pushed.push_back({&c, std::move(g)});
        });
    }
    // A placed goal points back into the set through floorGoal. A test that reads this pointer
    // must keep the set in a variable, because a temporary passed straight to place is gone once
    // the statement ends.
    static game::FloorGoalsConfig setOf(std::vector<LevelFloorGoal> goals) {
        game::FloorGoalsConfig set;
        set.key = "test";
        set.goals = std::move(goals);
        return set;
    }
    static LevelFloorGoal goalOf(TargetType target, int real, int potential) {
        LevelFloorGoal g;
        g.target = target;
        g.targetsCount = real;
        g.potentialTargetsCount = potential;
        return g;
    }
    int count(bool fake) const {
        int n = 0;
        // The comparison adds 1 for each match, so the same method counts decoys with true and
        // real markers with false.
        for (const auto& p : pushed) n += p.goal->isFake == fake;
        return n;
    }

    struct Pushed {
        game::IGoalsTargetObject* carrier;
        std::shared_ptr<GoalItem> goal;
    };
    // Owns the carriers. The addresses given to the placement stay valid while the vector grows,
    // because each carrier has its own allocation.
    std::vector<std::unique_ptr<Carrier>> carriers;
    std::vector<Pushed> pushed;
};

// Key prefers the drop, then the title, then the target's name with the keys joined without a
// separator. Title prefers the written title and turns to the drop only when that is empty, so a
// goal with both is known by one and shown by the other.
TEST_F(FloorGoalsTest, KeyAndTitleFallBackFromDropToTitleToTargetAndKeys) {
    LevelFloorGoal g;
    g.target = TargetType::EnvirementObject;
    g.targetKeys = {"safe", "closet"};
    EXPECT_EQ(g.Key(), "EnvirementObject_safecloset");
    EXPECT_EQ(g.Title(), "EnvirementObject_safecloset");
    g.title = "Open it";
    EXPECT_EQ(g.Key(), "Open it");
    g.dropItems = {drop("documents")};
    EXPECT_EQ(g.Key(), "documents");  // the drop wins over the title
    EXPECT_EQ(g.Title(), "Open it");
    EXPECT_EQ(g.PresentIcon(), "icon_documents");
    g.title.clear();
    EXPECT_EQ(g.Title(), "Documents");
}

// The flags are added from the weakest to the strongest and none is cleared. Each step therefore
// proves that the new flag wins over all those set before it, and reordering the steps would lose
// that proof.
TEST_F(FloorGoalsTest, StateTakesTheFirstFlagInOrder) {
    GoalItem g;
    EXPECT_EQ(g.state(), game::GoalState::Normal);
    g.isSecret = true;
    EXPECT_EQ(g.state(), game::GoalState::Secret);
    g.requiredItem = drop("keycard");
    EXPECT_EQ(g.state(), game::GoalState::ItemsRequired);
    g.isHidden = true;
    EXPECT_EQ(g.state(), game::GoalState::Hidden);
    g.isUsageProccess = true;
    EXPECT_EQ(g.state(), game::GoalState::UsageProccess);
    g.isPassed = true;
    EXPECT_EQ(g.state(), game::GoalState::Passed);
}

TEST_F(FloorGoalsTest, CanActivateNeedsTheItemThePreviousGoalAndAClearFloor) {
    // The goal item keeps a plain pointer to this object, so it has to live as long as g is used.
    LevelFloorGoal needsClear;
    needsClear.isClearFloorRequired = true;
    auto before = std::make_shared<GoalItem>();
    GoalItem g;
    g.requiredItem = drop("keycard", 2);
    // The previous goal is shared, so marking it as passed through before is seen by g at once.
    g.requiredGoal = before;
    g.floorGoal = &needsClear;
    Collector unit;
    unit.cleared = true;
    // The unit starts with the floor cleared and one condition short. The conditions are then met
    // one at a time, so each refusal has a single cause.
    unit.carried = 1;
    EXPECT_FALSE(g.CanActivate(unit));  // one keycard of two
    unit.carried = 2;
    EXPECT_FALSE(g.CanActivate(unit));  // the previous goal is open
    before->isPassed = true;
    EXPECT_TRUE(g.CanActivate(unit));
    unit.cleared = false;
    EXPECT_FALSE(g.CanActivate(unit));  // a guard still lives
}

// real, potential, carriers -> real markers, fakes, secret
struct SpreadCase {
    // The potential count is the total of real markers and decoys, and the number of carriers
    // limits both.
    int real, potential, carriers;
    int realMarkers, fakes;
    bool secret;
};

TEST_F(FloorGoalsTest, DecoysFollowTheRealAndPotentialCounts) {
    // In {2, 5, 9}, 5 of the 9 carriers are used: 2 real and 3 fake. {1, 3, 2} has only 2
    // carriers, which leaves 1 decoy. {0, 0, 3} still places 1 real marker, and {3, 0, 2} stops at
    // 2. In {1, 3, 1} no carrier is left for a decoy, so the marker isn't secret.
    const SpreadCase cases[] = {
        {0, 0, 3, 1, 0, false}, {1, 3, 3, 1, 2, true}, {1, 3, 2, 1, 1, true},
        {1, 3, 1, 1, 0, false}, {3, 0, 2, 2, 0, false}, {2, 5, 9, 2, 3, true},
    };
    for (const auto& c : cases) {
        carriers.clear();
        addCarriers(TargetType::EnvirementObject, c.carriers);
        place(setOf({goalOf(TargetType::EnvirementObject, c.real, c.potential)}));
        // The trace adds the case's numbers to any failure below, which would otherwise not tell
        // which row it came from.
        SCOPED_TRACE(::testing::Message() << c.real << "/" << c.potential << " on " << c.carriers);
        EXPECT_EQ(count(false), c.realMarkers);
        EXPECT_EQ(count(true), c.fakes);
        // The real markers are secret too when there are decoys. If only the fakes were, the state
        // would give the real one away.
        for (const auto& p : pushed) EXPECT_EQ(p.goal->isSecret, c.secret);
        // The real ones come first in the shuffled order.
        for (size_t i = 0; i < pushed.size(); ++i) EXPECT_EQ(pushed[i].goal->isFake, static_cast<int>(i) >= c.realMarkers);
    }
}

// The records are compared by carrier address, so the same carriers have to serve all placements.
// Building them anew would make even equal picks differ.
TEST_F(FloorGoalsTest, TheSameSeedChoosesTheSameCarriersAndDecoys) {
    addCarriers(TargetType::EnvirementObject, 8);
    const auto set = setOf({goalOf(TargetType::EnvirementObject, 1, 4)});
    place(set, 77);
    std::vector<std::pair<game::IGoalsTargetObject*, bool>> first;
    for (const auto& p : pushed) first.emplace_back(p.carrier, p.goal->isFake);
    place(set, 77);
    std::vector<std::pair<game::IGoalsTargetObject*, bool>> again;
    for (const auto& p : pushed) again.emplace_back(p.carrier, p.goal->isFake);
    EXPECT_EQ(first, again);
    // Another seed shuffles otherwise (8 carriers: a different pick of 4 or order).
    place(set, 78);
    std::vector<std::pair<game::IGoalsTargetObject*, bool>> other;
    for (const auto& p : pushed) other.emplace_back(p.carrier, p.goal->isFake);
    // This holds for the seeds 77 and 78 in particular. Different seeds may by chance give equal
    // picks, so a change to the shuffle can call for another seed here.
    EXPECT_NE(first, other);
}

TEST_F(FloorGoalsTest, KeysNarrowTheCarriersOrFallBackToTheKindWithAnError) {
    addCarriers(TargetType::EnvirementObject, 3, "closet");
    addCarriers(TargetType::EnvirementObject, 1, "safe");
    addCarriers(TargetType::Enemy, 2, "boss");
    auto g = goalOf(TargetType::EnvirementObject, 1, 0);
    g.targetKeys = {"safe"};
    // Only one of the four props has the key safe, so the choice is certain whatever the seed.
    place(setOf({g}));
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].carrier->GetTargetKey(), "safe");

    g.targetKeys = {"vending"};
    // A potential count of 10 asks for more than there is, so the fallback list shows its full
    // size: 3 closets and 1 safe, without the 2 enemies.
    g.potentialTargetsCount = 10;
    place(setOf({g}));
    EXPECT_EQ(pushed.size(), 4u);  // every prop, no guard
    EXPECT_TRUE(log->contains("Can't find target with Tag on level to goal: EnvirementObject..."));
}

TEST_F(FloorGoalsTest, AGoalWithoutCarriersIsSkippedAndTheNextStillPlaced) {
    addCarriers(TargetType::EnvirementObject, 2);
    // No carrier has this kind, so not even the fallback to the kind finds a target.
    auto first = goalOf(TargetType::ElevatorOpen, 1, 0);
    first.isPreviosGoalRequired = true;
    auto second = goalOf(TargetType::EnvirementObject, 1, 0);
    second.isPreviosGoalRequired = true;
    auto third = goalOf(TargetType::EnvirementObject, 1, 0);
    third.isPreviosGoalRequired = true;
    third.dropItems = {drop("documents"), drop("money")};
    third.requiredItems = {drop("keycard")};
    // The set is kept in a variable because the floorGoal check below compares with an address
    // inside it.
    const auto set = setOf({first, second, third});
    place(set);
    EXPECT_TRUE(log->contains("Can't find ANY TARGET to goal: ElevatorOpen..."));
    ASSERT_EQ(pushed.size(), 2u);
    // The skipped goal doesn't count as a previous one. If it did, this goal would wait for
    // something that can never be passed.
    EXPECT_EQ(pushed[0].goal->requiredGoal, nullptr);  // nothing placed before it
    // The link is to the goal item placed just before, so passing that item opens this one.
    EXPECT_EQ(pushed[1].goal->requiredGoal, pushed[0].goal);
    EXPECT_EQ(pushed[1].goal->floorGoal, &set.goals[2]);
    EXPECT_EQ(pushed[1].goal->dropItem->config->key, "documents");  // the first drop only
    EXPECT_EQ(pushed[1].goal->requiredItem->config->key, "keycard");
    EXPECT_EQ(pushed[0].goal->dropItem, nullptr);}

} // namespace
