/*
 * Checks timed input scripts from text to effect. Script text is parsed into commands ordered by
 * time, an InputScript built from them is fed a clock time and window size through apply, and the
 * shared Input instance is read after the next frame. The lookup of a label's centre by its text
 * is tested separately, against a canvas built in the test.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/window/InputScript.h"
#include "engine/UiFixtures.h"
#include "support/EngineTest.h"

using namespace eng::window;

namespace {
class InputScriptTest : public spytest::EngineTest {};
} // namespace

TEST_F(InputScriptTest, ParsesEachCommandInTimeOrderAndSkipsComments) {
    std::string error;
    // The lines are out of order on purpose: times 2, 0.5, 1, 1.5 must come back as axis, click,
    // click-text, key. The comment and the blank line yield no command.
    auto commands = parseInputScript("# walk, then back\n2 key Escape\n0.5 axis Horizontal 1\n\n1 click 10 20\n"
                                     "1.5 click-text Play now\n",
                                     error);
    ASSERT_TRUE(commands) << error;
    ASSERT_EQ(commands->size(), 4u);
    EXPECT_EQ((*commands)[0].kind, ScriptCommand::Kind::Axis);
    EXPECT_FLOAT_EQ((*commands)[0].value, 1.0f);
    EXPECT_EQ((*commands)[1].point, glm::vec2(10, 20));
    EXPECT_EQ((*commands)[2].text, "Play now");
    EXPECT_EQ((*commands)[3].key, eng::KeyCode::Escape);
}

TEST_F(InputScriptTest, ABadLineIsNamedAndNothingRuns) {
    const char* bad[] = {"x key Escape", "-1 key Escape", "1 key Nope", "1 click 5", "1 axis Sideways 1",
                         "1 jump", "1 click-text", "1 axis Vertical nan"};
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(parseInputScript(std::string("0 key B\n") + line, error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

TEST_F(InputScriptTest, CommandsReachTheInputWhenDueAndClicksRelease) {
    std::string error;
    auto commands = parseInputScript("0 axis Vertical -0.5\n0.5 key B\n1 click 50 100\n", error);
    ASSERT_TRUE(commands);
    InputScript script(std::move(*commands));
    auto& input = eng::Input::instance();

    script.apply(0.0, 1125, 2200);
    frames(1);
    EXPECT_FLOAT_EQ(input.getAxisRaw("Vertical"), -0.5f);
    EXPECT_FALSE(input.getKey(eng::KeyCode::B));

    script.apply(0.5, 1125, 2200);
    frames(1);
    EXPECT_TRUE(input.getKeyDown(eng::KeyCode::B));
    // Nothing is due at 0.6; this call lets go of the key pressed at 0.5.
    script.apply(0.6, 1125, 2200);
    frames(1);
    EXPECT_FALSE(input.getKey(eng::KeyCode::B));

    // Window pixels from the top-left become screen points from the bottom-left.
    script.apply(1.0, 1125, 2200);
    // With a height of 2200, y = 100 from the top becomes 2200 - 100 = 2100.
    frames(1);
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(50, 2100));
    script.apply(1.1, 1125, 2200);
    frames(1);
    EXPECT_TRUE(input.pointerWentUp());
    // The script counts as finished once the last click has also been released.
    EXPECT_TRUE(script.finished());
}

TEST_F(InputScriptTest, ClickTextFindsTheShownLabelIgnoringItsTags) {
    eng::Canvas& canvas = uitest::makeCanvas("Canvas");
    eng::RectTransform& rect = uitest::makeRect(canvas.object(), "Label", {0, 0}, {100, 200}, {300, 80}, {0, 0});
    rect.object().addComponent<eng::Text>().text = "<color=#FF0000>Play</color>";
    const auto centre = findLabelCentre("Play");
    ASSERT_TRUE(centre);
    // The rect starts at (100, 200) and measures 300 by 80, so its centre is (100 + 150, 200 +
    // 40).
    EXPECT_EQ(*centre, glm::vec2(250, 240));
    rect.object().setActive(false);
    EXPECT_FALSE(findLabelCentre("Play"));
}
