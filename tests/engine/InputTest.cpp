#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class InputTest : public spytest::EngineTest {
protected:
    Input& input() { return Input::instance(); }
};

// Records, in its frame hook, what the key reads as.
class KeyWatcher : public Component {
public:
    std::vector<std::string> frames;
    void update() override {
        const Input& in = Input::instance();
        frames.push_back(std::string(in.getKeyDown(KeyCode::B) ? "D" : "-") + (in.getKey(KeyCode::B) ? "H" : "-") +
                         (in.getKeyUp(KeyCode::B) ? "U" : "-"));
    }
};

TEST_F(InputTest, AKeyGoesDownOnlyInTheFrameItsPressIsApplied) {
    auto& watcher = createObject("Watcher").addComponent<KeyWatcher>();
    input().pressKey(KeyCode::B);
    frames(3);
    input().releaseKey(KeyCode::B);
    frames(2);
    // Pressed and released between two frames: down and up in the same frame, never held.
    input().pressKey(KeyCode::B);
    input().releaseKey(KeyCode::B);
    frames(2);
    EXPECT_EQ(watcher.frames, (std::vector<std::string>{"DH-", "-H-", "-H-", "--U", "---", "D-U", "---"}));
}

TEST_F(InputTest, RepeatedPressesOfAHeldKeyDoNotGoDownAgain) {
    input().pressKey(KeyCode::Escape);
    frames(1);
    EXPECT_TRUE(input().backKeyDown());
    input().pressKey(KeyCode::Escape);
    frames(1);
    EXPECT_FALSE(input().backKeyDown());
    EXPECT_TRUE(input().getKey(KeyCode::Escape));
}

TEST_F(InputTest, AxesComeFromArrowsAndLettersOrFromInjectedValues) {
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        float injectedH, injectedV;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {"nothing", {}, 0, 0, 0, 0},
        {"right arrow", {KeyCode::RightArrow}, 0, 0, 1, 0},
        {"A and W", {KeyCode::A, KeyCode::W}, 0, 0, -1, 1},
        {"left and right cancel", {KeyCode::LeftArrow, KeyCode::D}, 0, 0, 0, 0},
        {"down arrow and S count once", {KeyCode::DownArrow, KeyCode::S}, 0, 0, 0, -1},
        {"injected stick", {}, 0.25f, -0.5f, 0.25f, -0.5f},
        {"injected beyond range is clamped", {}, 3.0f, -7.0f, 1, -1},
        {"the larger of key and stick", {KeyCode::D}, -0.4f, 0.9f, 1, 0.9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (KeyCode k : c.keys) input().pressKey(k);
        input().setAxis(Input::kHorizontal, c.injectedH);
        input().setAxis(Input::kVertical, c.injectedV);
        frames(1);
        EXPECT_FLOAT_EQ(input().getAxisRaw("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(input().getAxis("Vertical"), c.vertical);
        for (KeyCode k : c.keys) input().releaseKey(k);
        frames(1);
    }
}

TEST_F(InputTest, AnUnknownAxisWarnsOnceAndReadsZero) {
    EXPECT_EQ(input().getAxisRaw("Jump"), 0.0f);
    EXPECT_EQ(input().getAxisRaw("Jump"), 0.0f);
    EXPECT_EQ(log->count(LogLevel::Warning, "Jump"), 1u);
}

TEST_F(InputTest, PointerStateFollowsTheAppliedEvents) {
    input().pointerDown({10, 20});
    input().pointerDown({11, 21});  // a second down while held is a repeat
    frames(1);
    EXPECT_TRUE(input().pointerHeld());
    EXPECT_TRUE(input().pointerWentDown());
    EXPECT_EQ(input().pointerEvents().size(), 1u);
    input().pointerMove({30, 40});
    input().pointerUp({30, 40});
    frames(1);
    EXPECT_FALSE(input().pointerHeld());
    EXPECT_TRUE(input().pointerWentUp());
    EXPECT_EQ(input().pointerPosition(), glm::vec2(30, 40));
    frames(1);
    EXPECT_TRUE(input().pointerEvents().empty());
}

} // namespace
