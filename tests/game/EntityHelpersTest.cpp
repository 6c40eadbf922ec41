/*
 * Checks small static helpers: range and elapsed-time tests that include their limit, capitalising
 * the first letter of UTF-8 text, and switching a component that may be null.
 */
#include "support/EngineTest.h"

#include "engine/scene/Scene.h"
#include "game/entities/Helpers.h"

using game::Helpers;

class EntityHelpersTest : public spytest::EngineTest {};

TEST_F(EntityHelpersTest, RangeChecksAreInclusive) {
    EXPECT_TRUE(Helpers::CheckRange(glm::vec2(3, 4), 5.0f));
    EXPECT_FALSE(Helpers::CheckRange(glm::vec2(3, 4), 4.99f));
    EXPECT_TRUE(Helpers::CheckRange(glm::vec3(0, 3, 4), 5.0f));
    // The offset is (0, 3, 4), exactly 5 long. Moving z to 5.01 makes it about 5.008, just
    // outside.
    EXPECT_TRUE(Helpers::CheckRangeTo({1, 1, 1}, {1, 4, 5}, 5.0f));
    EXPECT_FALSE(Helpers::CheckRangeTo({1, 1, 1}, {1, 4, 5.01f}, 5.0f));
}

TEST_F(EntityHelpersTest, TimeGoneCountsGameTimeInclusively) {
    frames(1, 1.0f);
    // Game time is now 1.0, so 0.5 + 0.5 has just been reached while 0.5 + 0.51 has not.
    EXPECT_TRUE(Helpers::CheckTimeGoneFromPoint(0.5f, 0.5f));
    EXPECT_FALSE(Helpers::CheckTimeGoneFromPoint(0.5f, 0.51f));
}

TEST_F(EntityHelpersTest, UpperCaseFirst) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"pistol", "Pistol"}, {"Rifle", "Rifle"}, {"1st", "1st"}, {"x", "X"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\x89t\xC3\xA9"},                // été
        {"\xD0\xB0\xD0\xB3\xD0\xB5\xD0\xBD\xD1\x82", "\xD0\x90\xD0\xB3\xD0\xB5\xD0\xBD\xD1\x82"},  // агент
        {"\xC3", "\xC3"},                                          // a cut-off sequence stays
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Helpers::UpperCaseFirst(in), out) << in;
}

TEST_F(EntityHelpersTest, SetEnableSkipsAMissingComponent) {
    auto& c = eng::createObject("o").addComponent<eng::Component>();
    Helpers::SetEnable(&c, false);
    EXPECT_FALSE(c.enabled());
    Helpers::SetEnable(nullptr, true);
}
