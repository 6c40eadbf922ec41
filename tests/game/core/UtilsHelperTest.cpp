/*
 * Pins the number, vector, random, dictionary and cloning helpers to exact results. Numeric cases
 * run as small tables whose failure message prints the input. The random test runs a second
 * generator from the same seed beside the first, so both the picks and the number of draws are
 * compared. The cloning test checks that a copy shares no object with its source.
 */
#include "support/EngineTest.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/core/UtilsHelper.h"
#include "game/mission/ContractData.h"
#include "game/loot/LootItem.h"

using namespace game;

namespace {

class UtilsHelperTest : public spytest::EngineTest {};

TEST_F(UtilsHelperTest, PrettyRoundingAndDigitCounts) {
    struct Round {
        float value, factor, expected;
    };
    // Halves go to the even multiple: 12.5 / 5 is 2.5, which rounds to 2 and gives 10, while 17.6
    // / 5 is 3.52 and gives 20.
    for (const Round r : {Round{2.5f, 1, 2}, Round{3.5f, 1, 4}, Round{-2.5f, 1, -2}, Round{12.5f, 5, 10}, Round{17.6f, 5, 20}})
        EXPECT_EQ(UtilsHelper::PrettyRound(r.value, r.factor), r.expected) << r.value << " / " << r.factor;

    struct Digits {
        float n;
        int32_t expected;
    };
    // The fractions fix the rounding direction: log10 of 0.05 is about -1.3, cut toward zero to
    // -1, plus one is 0. Rounding down would give -1.
    for (const Digits d : {Digits{0, 1}, Digits{999, 3}, Digits{1000, 4}, Digits{-45, 2}, Digits{0.5f, 1}, Digits{0.05f, 0},
                           Digits{1, 1}, Digits{INFINITY, INT32_MAX}})
        EXPECT_EQ(UtilsHelper::CountDigitsByLog10(d.n), d.expected) << d.n;

    struct Front {
        float value;
        int32_t count;
        float factor, expected;
    };
    // Only the leading digits are rounded: 287.55 with two front digits is 28.755 tens, the
    // nearest multiple of 5 is 30, so 300. A 7 has fewer digits than asked for and stays 7.
    for (const Front f : {Front{12345, 2, 1, 12000}, Front{12345, 2, 5, 10000}, Front{7, 2, 5, 7}, Front{1150.2f, 2, 5, 1000},
                          Front{287.55f, 2, 5, 300}})
        EXPECT_EQ(UtilsHelper::PrettyRoundFront(f.value, f.count, f.factor), f.expected) << f.value << " " << f.factor;
}

TEST_F(UtilsHelperTest, VectorHelpers) {
    EXPECT_EQ(UtilsHelper::SetY(glm::vec3(1, 2, 3), 9), glm::vec3(1, 9, 3));
    EXPECT_EQ(UtilsHelper::Plane(glm::vec2(4, 5)), glm::vec3(4, 0, 5));
    EXPECT_EQ(UtilsHelper::ToVector3(glm::vec2(4, 5), false), glm::vec3(4, 5, 0));
    EXPECT_TRUE(UtilsHelper::IsZero(glm::vec3(9.99e-6f, 0, 0)));
    EXPECT_FALSE(UtilsHelper::IsZero(glm::vec3(1e-5f, 0, 0)));  // squared, just above the bound
}

TEST_F(UtilsHelperTest, RandomMakesExactlyOneBoundedDrawEvenForAnEmptyRange) {
    const std::vector<std::string> items{"a", "b", "c", "d", "e"};
    eng::SeededRandom rng(42), twin(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(UtilsHelper::Random(items, rng), items[static_cast<size_t>(twin.next(0, 5))]);

    const std::vector<std::string> none;
    EXPECT_EQ(UtilsHelper::Random(none, rng), "");
    // The twin must spend a draw here too; if the empty pick took none, the next raw values would
    // differ.
    twin.next(0, 0);
    EXPECT_EQ(rng.next(), twin.next());

    // Without a generator, a fresh one from the seedable sequence: the same seed gives the same picks.
    std::vector<std::string> first, second;
    eng::Random::instance().seedFreshSequence(9);
    for (int i = 0; i < 10; ++i) first.push_back(UtilsHelper::Random(items));
    eng::Random::instance().seedFreshSequence(9);
    for (int i = 0; i < 10; ++i) second.push_back(UtilsHelper::Random(items));
    EXPECT_EQ(first, second);
}

TEST_F(UtilsHelperTest, ToDictKeepsTheLastValueOfAKey) {
    const std::array<std::pair<std::string, int>, 3> pairs{{{"a", 1}, {"b", 3}, {"a", 2}}};
    const auto dict = UtilsHelper::ToDict(std::span<const std::pair<std::string, int>>(pairs));
    EXPECT_EQ(dict, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));
}

TEST_F(UtilsHelperTest, CloneSerializedValuesCopiesDeeplyAndSplitsSharedObjects) {
    auto item = std::make_shared<LootItem>(LootItem{"knife", NAN, 2, 345});
    auto copy = UtilsHelper::CloneSerializedValues(item);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, item);
    EXPECT_EQ(copy->ItemKey, "knife");
    // NaN never equals itself, so an equality check could not prove that it was copied.
    EXPECT_TRUE(std::isnan(copy->Count));
    EXPECT_EQ(copy->Hash, 345);
    EXPECT_FALSE(UtilsHelper::CloneSerializedValues(std::shared_ptr<LootItem>()));

    auto stage = std::make_shared<ContractData::Milestone>(3);
    stage->targetKey = "goal_vault";
    // The same stage is listed twice on purpose: the copy must hold two separate objects, not one
    // shared by both entries.
    auto stages = eng::nrbf::makeList<std::shared_ptr<ContractData::Milestone>>({stage, stage});
    auto stagesCopy = UtilsHelper::CloneSerializedValues(stages);
    ASSERT_EQ(stagesCopy->size(), 2u);
    EXPECT_NE(stagesCopy->at(0), stage);
    EXPECT_NE(stagesCopy->at(0), stagesCopy->at(1));
    EXPECT_EQ(stagesCopy->at(1)->targetKey, "goal_vault");
    EXPECT_EQ(stagesCopy->at(1)->subtasksCount, 3);
    stagesCopy->at(0)->passed = 2;
    EXPECT_EQ(stage->passed, 0);
}

} // namespace
