/*
 * Drives the on-screen joystick with simulated touches, axes and keys, and checks the value it
 * gives, where its base and knob go and how its opacity fades. Input is queued by a call and takes
 * effect in the next frame, so the helpers run a frame after each event. The value has two
 * sources, the touch and the keyboard, and an active touch wins. The last tests use that value to
 * drive a physics body, and check what happens when no joystick exists.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/UiFixtures.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/physics/Rigidbody.h"
#include "game/entities/InputUseDemo.h"
#include "game/entities/JoystickView.h"

using namespace spytest;
using game::JoystickView;

// Builds the joystick by hand: a holder that moves under the finger, a knob inside it and a canvas
// group for the fade. All three handles are wired before the first frame runs.
class JoystickViewTest : public EngineTest {
protected:
    // A joystick whose area covers a scale-1 overlay canvas, so screen pixels are its world units,
    // with its base at (500, 500).
    void SetUp() override {
        EngineTest::SetUp();
        eng::Canvas& canvas = uitest::makeCanvas("hud");
        eng::RectTransform& area = uitest::makeRect(canvas.object(), "joystick", {0, 0}, {0, 0}, {1125, 2200}, {0, 0});
        area.object().addComponent<eng::Image>();
        group = &area.object().addComponent<eng::CanvasGroup>();
        eng::RectTransform& base = uitest::makeRect(area.object(), "base", {0, 0}, {500, 500}, {200, 200});
        eng::RectTransform& knob = uitest::makeRect(base.object(), "knob", {0.5f, 0.5f}, {0, 0}, {80, 80});
        stick = &area.object().addComponent<JoystickView>();
        stick->holderTransform = eng::Handle<eng::Transform>(base.transform());
        stick->knobTransform = eng::Handle<eng::Transform>(knob.transform());
        stick->opacityHolder = eng::Handle<eng::CanvasGroup>(*group);
        frames(1);
    }
    eng::Input& input() { return eng::Input::instance(); }
    // World positions can be compared directly with touch positions, because one canvas unit is
    // one pixel.
    glm::vec2 basePosition() const { return glm::vec2(stick->holderTransform->position()); }
    glm::vec2 knobPosition() const { return glm::vec2(stick->knobTransform->position()); }
    // A touch at `at`, then a drag by `by`.
    void touchAndDrag(glm::vec2 at, glm::vec2 by) {
        input().pointerDown(at);
        frames(1);
        input().pointerMove(at + by);
        frames(1);
    }
    void release(glm::vec2 at) {
        input().pointerUp(at);
        frames(1);
    }
    static void expectNear(glm::vec2 got, glm::vec2 want, const std::string& what) {
        EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
        EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    }

    eng::CanvasGroup* group = nullptr;
    JoystickView* stick = nullptr;
};

// The knob travels 1.5 units and the value is the offset divided by that, clamped by length: 1
// unit gives 2/3. With a dead part of 0.2 the first 0.3 units give zero and the rest is stretched
// to the full range: 0.9 units is 0.6 of the travel, and (0.6 - 0.2) / 0.8 = 0.5.
TEST_F(JoystickViewTest, DragsGiveValuesAndPullTheBaseAlong) {
    EXPECT_EQ(JoystickView::Static(), stick);
    struct Case {
        const char* what;
        float deadPart;
        glm::vec2 drag;
        glm::vec2 value;
        glm::vec2 baseMove;
    };
    const float diag = std::sqrt(0.5f);
    // The length of the drag (3, 3), about 4.24. The base follows by what goes beyond 2 units,
    // here 2.24, which is about 1.59 on each axis. Between 1.5 and 2 units the value is full but
    // the base stays.
    const float far = 3.0f * std::sqrt(2.0f);
    const Case cases[] = {
        {"1 unit is two thirds of the travel", 0, {1, 0}, {2.0f / 3.0f, 0}, {0, 0}},
        {"down to the full travel", 0, {0, -1.5f}, {0, -1}, {0, 0}},
        {"3 units clamp and pull the base by 1", 0, {3, 0}, {1, 0}, {1, 0}},
        {"each axis on its own", 0, {3, 3}, {diag, diag}, {(far - 2) * diag, (far - 2) * diag}},
        {"inside the dead zone", 0.2f, {0.3f, 0}, {0, 0}, {0, 0}},
        {"past the dead zone, remapped", 0.2f, {-0.9f, 0}, {-0.5f, 0}, {0, 0}},
        {"the full travel despite the dead zone", 0.2f, {0, 1.5f}, {0, 1}, {0, 0}},
    };
    // The touch is far from the resting place at (500, 500), so the expected base position also
    // shows that the base jumps to the finger.
    const glm::vec2 at(300, 900);
    for (const Case& c : cases) {
        stick->knobMinRangePart = c.deadPart;
        touchAndDrag(at, c.drag);
        EXPECT_TRUE(stick->isTouchInputActive()) << c.what;
        expectNear(stick->Value(), c.value, c.what);
        expectNear(basePosition(), at + c.baseMove, std::string(c.what) + ": base");
        const glm::vec2 knobOffset = knobPosition() - basePosition();
        EXPECT_LE(glm::length(knobOffset), 1.5f + 1e-4f) << c.what << ": the knob stays within its travel";
        // The next case touches one frame later, while the glide home may still be running. That
        // glide must not pull the base away from the new touch.
        release(at);
    }
}

TEST_F(JoystickViewTest, ReleaseZeroesTheValueAndGlidesHome) {
    int changes = 0;
    stick->ValueObserved.OnChange.add([&](glm::vec2) { ++changes; });
    touchAndDrag({300, 900}, {1, 1});
    // The touch alone leaves the value at zero and does not count as a change; only the drag does.
    // The release back to zero is the second change.
    EXPECT_EQ(changes, 1);
    input().pointerMove({301, 901});  // same place: no drag event
    frames(1);
    EXPECT_EQ(changes, 1);
    release({301, 901});
    EXPECT_EQ(stick->Value(), glm::vec2(0.0f));
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(stick->isTouchInputActive());
    frames(10);  // longer than the 0.1 s glide
    expectNear(basePosition(), {500, 500}, "base home");
    expectNear(knobPosition(), {500, 500}, "knob home");
}

TEST_F(JoystickViewTest, KeyboardAxesDriveTheSameValueWhenNoTouchIsActive) {
    // The keyboard gives the same value a drag gives.
    touchAndDrag({300, 900}, {1, -1.5f});
    const glm::vec2 dragged = stick->Value();
    release({301, 898.5f});
    input().setAxis("Horizontal", dragged.x);
    input().setAxis("Vertical", dragged.y);
    frames(1);
    expectNear(stick->Value(), dragged, "axes");

    // The axes go back to zero first, so that the keys alone make the next value.
    input().setAxis("Horizontal", 0);
    input().setAxis("Vertical", 0);
    input().pressKey(eng::KeyCode::D);
    input().pressKey(eng::KeyCode::UpArrow);
    frames(1);
    // Two keys give 1 on each axis, a length of about 1.41. Unlike a drag, the key value is not
    // clamped to length 1.
    EXPECT_EQ(stick->Value(), glm::vec2(1, 1)) << "keys";

    input().pointerDown({300, 900});
    // The finger is down but has not moved, so its value is zero, and it wins although both keys
    // are still held.
    frames(3);
    EXPECT_EQ(stick->Value(), glm::vec2(0.0f)) << "a touch overrides the keys";
    input().pointerUp({300, 900});
    frames(1);
    EXPECT_EQ(stick->Value(), glm::vec2(1, 1)) << "released: the keys again";
    input().releaseKey(eng::KeyCode::D);
    input().releaseKey(eng::KeyCode::UpArrow);
    frames(1);
    EXPECT_EQ(stick->Value(), glm::vec2(0.0f));

    stick->keyboardInputAvailable = false;
    input().pressKey(eng::KeyCode::A);
    frames(1);
    EXPECT_EQ(stick->Value(), glm::vec2(0.0f)) << "keyboard switched off";
}

TEST_F(JoystickViewTest, OpacityFadesOncePerChangeAndANewFadeReplacesTheOld) {
    EXPECT_EQ(stick->targetOpacity(), 1.0f) << "fading in from 0 over 5 s since the start";
    frames(30);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);

    // Keys fade to the keyboard opacity (0) over 1 s; held keys ask again each frame.
    input().pressKey(eng::KeyCode::W);
    // About half of the one-second fade. The fade starts from the partly opaque state that the
    // opening fade had reached.
    frames(31);
    EXPECT_EQ(stick->targetOpacity(), 0.0f);
    const float halfway = group->alpha;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 0.5f) << "one eased fade, not restarted every frame";
    // Five more seconds go past the end of the opening fade, which would show here if it were
    // still running alongside the new one.
    frames(60 * 5);
    EXPECT_EQ(group->alpha, 0.0f) << "the start's longer fade does not come back";

    input().releaseKey(eng::KeyCode::W);
    input().pointerDown({300, 900});
    // One frame more than a second, so the fade is over. The exact comparison means that it has to
    // end on its target, not just near it.
    frames(61);
    EXPECT_EQ(group->alpha, 1.0f) << "held";
}

TEST_F(JoystickViewTest, NoKnobRangeGivesNoValueAndKeepsTheBase) {
    // Dividing the offset by a range of zero would give infinite or undefined numbers, which would
    // then spread to the base position. The drag of 40 units is long enough to pull the base under
    // the normal rule.
    stick->knobRange = 0.0f;
    touchAndDrag({300, 900}, {40, 0});
    EXPECT_EQ(stick->Value(), glm::vec2(0.0f));
    EXPECT_TRUE(std::isfinite(basePosition().x) && std::isfinite(basePosition().y));
    expectNear(basePosition(), {300, 900}, "base stays under the touch");
    stick->knobRange = -1.0f;
    touchAndDrag({300, 900}, {40, 0});
    EXPECT_EQ(stick->Value(), glm::vec2(0.0f));
    expectNear(basePosition(), {300, 900}, "a negative range moves nothing either");
}

// The threshold of 0.3 applies to the length of the value and must be exceeded: (0.2, 0.2) has
// length 0.28 and (0.3, 0) exactly 0.3, so neither drives. The value's y becomes the body's z:
// (0.6, -0.8) at speed 2.5 gives 1.5 along x and -2 along z.
TEST_F(JoystickViewTest, TheDemoDrivesItsBodyOnlyPastTheThresholdAtItsSpeed) {
    eng::Object& ball = eng::createObject("Ball");
    auto& body = ball.addComponent<eng::Rigidbody>();
    body.setUseGravity(false);
    auto& demo = ball.addComponent<game::InputUseDemo>();
    demo.speed = 2.5f;
    const glm::vec3 untouched(7, 0, 7);
    const struct {
        glm::vec2 axes;
        bool drives;
    } cases[] = {{{0.2f, 0.2f}, false}, {{0.3f, 0}, false}, {{0, -0.31f}, true}, {{0.6f, -0.8f}, true}};
    for (const auto& c : cases) {
        // Set again for each case. A velocity that the demo would not produce shows whether it
        // wrote to the body or left it alone.
        body.setVelocity(untouched);
        input().setAxis("Horizontal", c.axes.x);
        input().setAxis("Vertical", c.axes.y);
        frames(1);
        const glm::vec3 want = c.drives ? glm::vec3(c.axes.x, 0, c.axes.y) * 2.5f : untouched;
        EXPECT_NEAR(body.velocity().x, want.x, 1e-5f) << c.axes.x << ", " << c.axes.y;
        EXPECT_NEAR(body.velocity().z, want.z, 1e-5f) << c.axes.x << ", " << c.axes.y;
    }
    EXPECT_TRUE(demo.enabled());
}

// A fixture of its own, because the one above always creates a joystick, and this test needs there
// to be none.
class InputUseDemoTest : public EngineTest {};

TEST_F(InputUseDemoTest, SwitchesItselfOffWithoutAJoystick) {
    auto& demo = eng::createObject("Ball").addComponent<game::InputUseDemo>();
    frames(1);
    EXPECT_FALSE(demo.enabled());
}
