#include <vector>

#include "TweenFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace eng;
using tweentest::TweenTest;

namespace {

class TweenUiTest : public TweenTest {
protected:
    // A cover that fades in, runs the action at full alpha, fades out and switches itself off,
    // in unscaled time; a new fade restarts from alpha 0.
    void fade(CanvasGroup& cover, std::vector<float>* actionAlpha) {
        tween::kill(cover);
        cover.object().setActive(true);
        Handle<CanvasGroup> h(cover);
        tween::sequence()
            .append(tween::value(alphaOf(h), 0.0f, 1.0f, 0.3f))
            .callback([h, actionAlpha] { actionAlpha->push_back(h->alpha); })
            .append(tween::to(alphaOf(h), 0.0f, 0.3f))
            .callback([h] { h->object().setActive(false); })
            .setUnscaled();
    }
};

} // namespace

TEST_F(TweenUiTest, AnUnscaledCoverTakesRealTimeUnderSlowMotionAndRestartsFromZero) {
    CanvasGroup& cover = createObject("Fader").addComponent<CanvasGroup>();
    cover.alpha = 0.4f;
    std::vector<float> actionAlpha;
    Time::setTimeScale(0.1f);
    fade(cover, &actionAlpha);
    frames(12);  // 0.2 s
    EXPECT_NEAR(cover.alpha, 1.0f - (1.0f / 3.0f) * (1.0f / 3.0f), 1e-5f) << "rising from 0 on out-quad";
    fade(cover, &actionAlpha);  // restart: the first sequence is gone
    frames(1);
    EXPECT_LT(cover.alpha, 0.2f);
    frames(17);
    EXPECT_EQ(actionAlpha, std::vector<float>{1.0f});
    EXPECT_TRUE(cover.object().activeSelf());
    frames(18);
    EXPECT_EQ(cover.alpha, 0.0f);
    EXPECT_FALSE(cover.object().activeSelf());
}

TEST_F(TweenUiTest, ImageColourTweensAndEndsWithItsComponent) {
    Object& o = createObject("Image");
    Image& image = o.addComponent<Image>();
    CanvasGroup& group = o.addComponent<CanvasGroup>();
    image.color = Color(1, 1, 1, 1);
    bool colourDone = false, alphaDone = false;
    tween::to(colorOf(Handle<Image>(image)), Color(1, 0, 0, 1), 0.5f)
        .setEase(Ease::Linear)
        .onComplete([&] { colourDone = true; });
    tween::to(alphaOf(Handle<CanvasGroup>(group)), 0.0f, 1.0f).onComplete([&] { alphaDone = true; });
    frames(1, 0.25f);
    EXPECT_NEAR(image.color.g, 0.5f, 1e-6f);
    destroy(group);  // only the group goes; the object and the image stay
    frames(4, 0.25f);
    EXPECT_EQ(image.color, Color(1, 0, 0, 1));
    EXPECT_TRUE(colourDone);
    EXPECT_FALSE(alphaDone);
}
