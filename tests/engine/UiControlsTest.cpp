/*
 * Checks that the slider and the image keep their values in range, even when given NaN, and that
 * the slider's callback reports a value just when it really changes.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

using namespace eng;
using namespace uitest;

namespace {

class UiControlsTest : public spytest::EngineTest {};

TEST_F(UiControlsTest, SliderValuesStayInRangeAndReportRealChanges) {
    auto& slider = createObject("Slider").addComponent<Slider>();
    std::vector<float> seen;
    slider.onValueChanged.add([&](float v) { seen.push_back(v); });
    // The listener is already attached here, yet seen gets no entry, because widening the range
    // leaves the value at 0.
    slider.setMaxValue(10);
    struct Case {
        float set, expect;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {{4.5f, 4.5f}, {4.5f, 4.5f}, {-3, 0}, {12, 10}, {nan, 0}};
    for (const auto& c : cases) {
        slider.setValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expect);
    }
    // Five sets give four reports, since the repeated 4.5 changes nothing. NaN is stored as 0 and
    // reported as a change from 10.
    EXPECT_EQ(seen, (std::vector<float>{4.5f, 0, 10, 0}));
    slider.setWholeNumbers(true);
    slider.setValue(2.5f);  // half to even
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.2f);
    slider.setValueWithoutNotify(7);
    // The silent set to 7 adds no entry, so the last report is still the rounded 2.
    EXPECT_EQ(seen.back(), 2.0f);
    slider.setMinValue(8);  // a narrowed range pulls the value in
    EXPECT_FLOAT_EQ(slider.value(), 8.0f);
}

TEST_F(UiControlsTest, ImageFillIsClampedAndTheOverrideSpriteWins) {
    Canvas& canvas = makeCanvas("Canvas");
    auto& image = makeRect(canvas.object(), "Image", {0, 0}, {0, 0}, {10, 10}).object().addComponent<Image>();
    const float cases[][2] = {{0.25f, 0.25f}, {-1, 0}, {3, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        image.setFillAmount(c[0]);
        EXPECT_FLOAT_EQ(image.fillAmount(), c[1]);
    }
    image.sprite = "icon_key";
    EXPECT_EQ(image.activeSprite(), "icon_key");
    // The plain sprite stays assigned, but activeSprite() returns the override while one is set.
    image.overrideSprite = "icon_money";
    EXPECT_EQ(image.activeSprite(), "icon_money");
}

} // namespace
