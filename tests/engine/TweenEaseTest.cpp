/*
 * Checks evaluate() in three ways: against known values, at and beyond the ends of progress, and
 * through the symmetry that ties the In, Out and InOut forms of a family together. The tables
 * above the tests and inside them feed plain loops, so each failure message prints the ease as its
 * integer value to show which row broke.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/tween/Ease.h"

using eng::Ease;
using eng::evaluate;

namespace {

// The end-point test covers just the eases listed here, so a new Ease needs an entry in this table
// and, if it has three forms, a row in kFamilies.
const Ease kAll[] = {Ease::Linear,    Ease::InSine,   Ease::OutSine,  Ease::InOutSine, Ease::InQuad,   Ease::OutQuad,
                     Ease::InOutQuad, Ease::InCubic,  Ease::OutCubic, Ease::InOutCubic, Ease::InCirc,  Ease::OutCirc,
                     Ease::InOutCirc, Ease::InBack,   Ease::OutBack,  Ease::InOutBack};

// In, Out and InOut forms of each family.
const Ease kFamilies[][3] = {{Ease::InSine, Ease::OutSine, Ease::InOutSine},
                             {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
                             {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
                             {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
                             {Ease::InBack, Ease::OutBack, Ease::InOutBack}};

} // namespace

TEST(TweenEase, CurvesAtSamplePoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOut forms mostly halve the In curve: InOutQuad at 0.25 is 0.25 / 2 = 0.125. InOutBack does
    // not; halving InBack would give -0.0438, but -0.0996818 is expected, a deeper overshoot.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::InSine, 0.5f, 0.2928932f},    {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},      {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.5f, 0.8660254f},   {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.75f, 1.0996818f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(evaluate(c.ease, c.t), c.expected, 2e-6f) << "ease " << int(c.ease) << " at " << c.t;
}

TEST(TweenEase, EndsAreExactAndOutsideProgressIsClamped) {
    for (Ease e : kAll) {
        // Compared without tolerance, because tweens are expected to land exactly on their end
        // value.
        EXPECT_EQ(evaluate(e, 0.0f), 0.0f) << int(e);
        EXPECT_EQ(evaluate(e, 1.0f), 1.0f) << int(e);
        EXPECT_EQ(evaluate(e, -0.5f), 0.0f) << int(e);
        EXPECT_EQ(evaluate(e, 3.0f), 1.0f) << int(e);
    }
}

TEST(TweenEase, OutMirrorsInAndInOutIsPointSymmetric) {
    for (const auto& f : kFamilies) {
        EXPECT_NEAR(evaluate(f[2], 0.5f), 0.5f, 1e-6f) << int(f[2]);
        for (int i = 1; i < 20; ++i) {
            const float t = float(i) / 20.0f;
            // For the quad family at t = 0.25 this reads 1 - 0.75 * 0.75 = 0.4375, the same value
            // the sample table holds for OutQuad.
            EXPECT_NEAR(evaluate(f[1], t), 1.0f - evaluate(f[0], 1.0f - t), 2e-6f) << int(f[1]) << " at " << t;
            EXPECT_NEAR(evaluate(f[2], t), 1.0f - evaluate(f[2], 1.0f - t), 2e-6f) << int(f[2]) << " at " << t;
        }
    }
}
