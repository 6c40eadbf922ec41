// Building a floor: the seed and size rules, the same floor built twice, the player at the entry,
// the guards by the spawn sets, the goals and basic loot on their carriers, and runs that cannot
// be built.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/SeededRandom.h"
#include "game/field/SpyFieldRules.h"
#include "game/units/StatsMediator.h"
#include "game/field/FieldFixture.h"

namespace {

using namespace game::SpyFieldRules;

TEST(SpyFieldRulesTest, SeedSumsTheContractTheEarlierFloorsAndTheFloorAndWraps) {
    EXPECT_EQ(FloorSeed(100, 2, 3, 4, 1), 114);
    EXPECT_EQ(FloorSeed(2147483647, 0, 0, 0, 1), -2147483647 - 1);
    EXPECT_EQ(FloorSeed(0, -1, 5, 0, 0), 0);  // contractSeed -1 cancels the contract index
}

TEST(SpyFieldRulesTest, MapHeightTruncatesAndVariesOnlyOnTheFinalFloor) {
    eng::SeededRandom random(3);
    EXPECT_EQ(MapHeight(4.9f, false, random), 5);
    EXPECT_EQ(MapHeight(7.99f, false, random), 7);
    std::map<int, int> seen;
    for (int i = 0; i < 400; ++i) ++seen[MapHeight(8, true, random)];
    EXPECT_EQ(seen.begin()->first, 5);
    EXPECT_EQ(seen.rbegin()->first, 11);
    EXPECT_EQ(seen.size(), 7u);
    // The offset is one draw of the floor's generator.
    eng::SeededRandom a(9), b(9);
    MapHeight(8, true, a);
    b.next();
    EXPECT_EQ(a.next(), b.next());
}

TEST(SpyFieldRulesTest, GuardCountScalesWithTheMapAndRoundsHalvesToEven) {
    struct Case {
        int count;
        float sizeMod;
        int guards;
    } cases[] = {{1, 0.5f, 1}, {5, 0.5f, 2}, {0, 1.0f, 0}, {-2, 1.0f, 0}, {3, 0.5f, 2}, {7, 1.1f, 8}};
    for (const auto& c : cases) EXPECT_EQ(UnitsCount(c.count, c.sizeMod), c.guards) << c.count << " x " << c.sizeMod;
}

TEST(SpyFieldRulesTest, FloorZeroEnemiesStartAtLevelZero) {
    const glm::vec2 r0 = EnemyLevelRange(0.3f, 1.5f, 1, 0.5f, 0);
    EXPECT_EQ(r0.x, 0.0f);
    EXPECT_EQ(r0.y, 2.0f);  // max(2, 1 x 0.5)
    EXPECT_EQ(EnemyLevelRange(0.3f, 1.5f, 6, 1, 0).y, 6.0f);
    const glm::vec2 r2 = EnemyLevelRange(1, 2, 1, 1, 3);  // base 3: 0.7 x 3, 9 + 2
    EXPECT_FLOAT_EQ(r2.x, 2.1f);
    EXPECT_EQ(r2.y, 11.0f);
}

class SpyFieldBuildTest : public fieldtest::FieldTest {
protected:
    static bool isUnder(const eng::Object& o, const eng::Object& root) {
        for (const eng::Object* p = o.parent(); p; p = p->parent())
            if (p == &root) return true;
        return false;
    }
};

TEST_F(SpyFieldBuildTest, TutorialFloorZeroIsBuiltFromItsSeedWithThePlayerAtTheEntry) {
    ASSERT_TRUE(startTutorial());
    EXPECT_EQ(field->options()->seed, FloorSeed(field->basicSeed, field->contractSeed, 0, 0, 0));
    EXPECT_TRUE(log->contains("Floor 0 of contract 0: seed " + std::to_string(field->options()->seed)));
    EXPECT_TRUE(log->contains("Level Size modifier : 5>5 size => 0.5"));
    EXPECT_EQ(generator().mapHeight, 5);
    EXPECT_FALSE(field->options()->isFinalFloor);
    EXPECT_EQ(screen->startedFloors, 1);

    game::Unit* player = field->playerUnit.get();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isPlayer);
    // The entry elevator holds the player in its cabin until the doors open.
    EXPECT_TRUE(isUnder(player->object(), field->object()));
    const eng::Transform* spawn = generator().entryElevator->spawnPoint.get();
    ASSERT_NE(spawn, nullptr);
    EXPECT_LT(glm::length(player->transform().position() - spawn->position()), 1e-4f);

    // The tutorial's enemy set at map height 5: 4 guards give 2, the boss 1.
    int expected = 0;
    for (const auto& set : field->enemySets.at("guards")) expected += UnitsCount(set->count, 0.5f);
    EXPECT_EQ(guards(), expected);
    for (game::Unit& u : field->units()) EXPECT_TRUE(u.isPlayer || u.object().parent() == &field->object());
}

TEST_F(SpyFieldBuildTest, TheSameFloorBuiltAgainHasTheSameMapCarriersAndDecoys) {
    ASSERT_TRUE(startTutorial());
    frames(1);
    const auto snapshot = [&] {
        std::vector<std::string> out{mapText()};
        for (auto* m : markersUnderField()) {
            auto* carrier = m->GetOwnerObject();
            // Guards stand where the shared random source puts them; props by the floor's seed.
            const bool guard = carrier->GetTargetType() == game::TargetType::Enemy;
            const glm::vec3 p = guard ? glm::vec3(0) : carrier->targetObject().transform().position();
            out.push_back(carrier->GetTargetKey() + (m->Goal().isFake ? " fake " : " real ") +
                          (m->Goal().isBasicLoot ? "loot " : "goal ") + std::to_string(p.x) + "," + std::to_string(p.z));
        }
        return out;
    };
    const auto first = snapshot();
    const int firstGuards = guards();
    ASSERT_TRUE(field->Rebuild(false));
    frames(1);
    EXPECT_EQ(snapshot(), first);
    EXPECT_EQ(guards(), firstGuards);
    EXPECT_GT(first.size(), 1u);  // the tutorial's computer goal at least
}

TEST_F(SpyFieldBuildTest, GoalsSitOnTheirCarriersAndBasicLootSkipsTakenProps) {
    ASSERT_TRUE(startTutorial());
    int goals = 0;
    for (auto* m : markersUnderField()) {
        const game::GoalItem& g = m->Goal();
        const std::string key = m->GetOwnerObject()->GetTargetKey();
        if (g.isBasicLoot) {
            if (key == "safe") {
                EXPECT_TRUE(g.isSecret);
                ASSERT_TRUE(g.dropItem);
                EXPECT_EQ(g.dropItem->config, field->dropCrystal);
            } else if (key == "boss") {
                EXPECT_TRUE(g.isHidden);
                EXPECT_EQ(g.dropItem->config, field->dropCase);
            }
        } else {
            goals += !g.isFake;
            ASSERT_NE(g.floorGoal, nullptr);
            EXPECT_EQ(key, "computer");  // the tutorial's common set: documents on a computer
        }
    }
    EXPECT_EQ(goals, 1);
    // One marker per carrier.
    std::map<game::IGoalsTargetObject*, int> perCarrier;
    for (auto* m : markersUnderField()) ++perCarrier[m->GetOwnerObject()];
    for (const auto& [carrier, n] : perCarrier) EXPECT_EQ(n, 1) << carrier->GetTargetKey();
}

TEST_F(SpyFieldBuildTest, ARunWithoutAContractOrActiveStageIsRefused) {
    // No contract at all.
    EXPECT_FALSE(field->StartGame(*screen));
    EXPECT_TRUE(log->contains("Can't build a floor"));
    // A contract whose stages are all done.
    screen->context->contract = missiontest::contractOf({2}, 1);
    EXPECT_FALSE(field->StartGame(*screen));
    EXPECT_EQ(screen->startedFloors, 0);
    EXPECT_EQ(field->playerUnit.get(), nullptr);
}

TEST_F(SpyFieldBuildTest, TheFinalFloorHasNoExitElevatorAndTakesTheStagesTargetSet) {
    screen->context->contract = contracts->GetNewContract();
    ASSERT_TRUE(field->StartGame(*screen));
    field->state->floor = 1;  // the tutorial's last floor
    ASSERT_TRUE(field->Rebuild(false));
    EXPECT_TRUE(field->options()->isFinalFloor);
    EXPECT_EQ(generator().exitElevator.get(), nullptr);
    const game::GoalItem *keycard = nullptr, *safe = nullptr;
    for (auto* m : markersUnderField()) {
        if (m->Goal().isBasicLoot) continue;
        (m->GetOwnerObject()->GetTargetType() == game::TargetType::Enemy ? keycard : safe) = &m->Goal();
    }
    // "safe": the boss carries the keycard, a prop the documents that need it.
    ASSERT_NE(keycard, nullptr);
    ASSERT_NE(safe, nullptr);
    EXPECT_EQ(keycard->dropItem->config->key, "keycard");
    EXPECT_EQ(safe->requiredItem->config->key, "keycard");
    EXPECT_EQ(safe->requiredGoal.get(), keycard);
}

} // namespace
