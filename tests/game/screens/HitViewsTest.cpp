// Floating hit texts and hit flashes as the field shows them, and the player's aim cross.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/Text.h"
#include "game/screens/HitEffect.h"
#include "game/screens/HitInfoView.h"
#include "game/level/CinematicController.h"
#include "game/screens/PlayerCrossView.h"
#include "WorldViewsFixture.h"

namespace {

using game::HitInfo;

// The expected strings fix the format: 12.5 rounds away from zero to 13, thousands get a comma,
// and NaN and infinity are spelled out the same on each platform. The third argument wraps the
// text in red; the second, the critical flag, leaves it unchanged. A ready-made string gets no
// minus sign, and markup it already carries passes through unescaped.
TEST(HitInfoTest, TextsFormatStablyAndTheyAreRedForThePlayer) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        HitInfo hit;
        std::string shown;
    };
    const Case cases[] = {
        {HitInfo(12.5f, false, false), "-13"},
        {HitInfo(1234.4f, true, false), "-1,234"},
        {HitInfo(5.0f, false, true), "<color=red>-5</color>"},
        {HitInfo(std::string("MISS"), false, true), "<color=red>MISS</color>"},
        {HitInfo(std::string("<color=white>Nothing</color>"), false, false), "<color=white>Nothing</color>"},
        {HitInfo(nan, false, false), "-NaN"},
        {HitInfo(inf, false, false), "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.hit.textValue(), c.shown);
}

class HitViewsTest : public screenstest::WorldViewsTest {};

TEST_F(HitViewsTest, AHitShowsItsTextAndAFlashOnlyForADamageThatIsNotZero) {
    struct Case {
        HitInfo hit;
        size_t flashes;
        bool critical;
    };
    const Case cases[] = {
        {HitInfo(25.0f, true, false), 1, true},
        {HitInfo(0.0f, false, false), 0, false},
        {HitInfo(std::string("MISS"), false, false), 0, false},
    };
    // The cases share one field, so each must run until its text and flash are gone, or the next
    // case would find two texts.
    for (const Case& c : cases) {
        // No frame runs between this call and the zero scale check, so the text is seen before its
        // growth starts.
        field->ShowHitInfo(c.hit, glm::vec3(2, 0, 2), 1);
        auto texts = live<game::HitInfoView>();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(live<game::HitEffect>().size(), c.flashes);
        game::HitInfoView& view = *texts[0];
        EXPECT_EQ(view.criticalState.Value(), c.critical);
        for (const auto& t : view.damageTexts) EXPECT_EQ(t->text, c.hit.textValue());
        // Above the point, scattered, and growing from nothing.
        EXPECT_NEAR(view.transform().position().y, view.baseOffsetPos, 0.5f);
        EXPECT_EQ(view.transform().localScale(), glm::vec3(0.0f));
        // A frame here is about 1/60 s, so this is half a second and the text is near full size.
        // With the 90 frames below it makes 2 s, past the 1.7 s the text lives.
        frames(30);
        EXPECT_NEAR(view.transform().localScale().x, 1.2f, 0.2f);
        frames(90);  // risen for 1.5 s, then hidden over 0.2 s
        EXPECT_TRUE(live<game::HitInfoView>().empty());
        EXPECT_TRUE(live<game::HitEffect>().empty());
    }
}

TEST_F(HitViewsTest, AHitTextWaitsForTheKillCamBeforeItRises) {
    auto& cam = eng::createObject("KillCam").addComponent<game::CinematicController>();
    // The cinematic is on before the hit is shown, so the text is created while its rise is
    // already blocked.
    cam.SetCinematicMode(true, false);
    field->ShowHitInfo(HitInfo(std::string("MISS"), false, false), glm::vec3(0), 1);
    frames(60);
    // The view exists during the wait, as at(0) would throw on an empty list. What is held back is
    // the growth: in 60 frames an unblocked text would be well past zero scale.
    game::HitInfoView* view = live<game::HitInfoView>().at(0);
    EXPECT_EQ(view->transform().localScale(), glm::vec3(0.0f));
    cam.End();
    frames(30);
    EXPECT_GT(view->transform().localScale().x, 0.5f);
}

TEST_F(HitViewsTest, TheCrossFillsOverItsTimeAndTurnsIdleASecondAfterItIsFull) {
    using State = game::PlayerCrossView::CcrossState;
    auto& cross = eng::instantiate(*eng::Assets::instance().findTemplate<game::PlayerCrossView>("PlayerCross"));
    EXPECT_EQ(cross.crossState.Value(), State::Idle);
    cross.ShowProccess(0.5f, State::Preparing);
    EXPECT_EQ(cross.crossState.Value(), State::Preparing);
    // 15 frames are 0.25 s, half of the 0.5 s fill.
    frames(15);
    EXPECT_NEAR(cross.sliders[0]->fillAmount(), 0.5f, 0.05f);
    // 45 frames have now run: the fill ended at about frame 30, and 15 of the 60 held frames have
    // passed.
    frames(30);
    EXPECT_FLOAT_EQ(cross.sliders[0]->fillAmount(), 1.0f);
    EXPECT_EQ(cross.crossState.Value(), State::Preparing);  // full, held for a second
    // This reaches frame 95. Idle is due at about 30 + 60 = 90, which leaves five frames of slack.
    frames(50);
    EXPECT_EQ(cross.crossState.Value(), State::Idle);
    cross.ShowProccess(0, State::Shoting);  // no time: no fill runs
    // Two seconds is longer than the one-second hold, so a state set with no time does not fall
    // back to idle by itself.
    frames(120);
    EXPECT_EQ(cross.crossState.Value(), State::Shoting);
}

} // namespace
