#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "engine/math/Vectors.h"

using namespace eng;

namespace {

::testing::AssertionResult near(glm::vec3 a, glm::vec3 b, float tol = 1e-4f) {
    if (magnitude(a - b) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

bool finite(glm::quat q) { return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z); }

} // namespace

TEST(MathRotationTest, PositiveTurnsFollowTheLeftHandedAxes) {
    struct Case {
        glm::quat q;
        glm::vec3 from, to;
    };
    const Case cases[] = {
        {euler(0, 90, 0), kForward, kRight},        // about y: +z to +x
        {euler(90, 0, 0), kForward, -kUp},          // about x: +z to -y
        {euler(0, 0, 90), kRight, kUp},             // about z: +x to +y
        {angleAxis(90, kUp), kForward, kRight},     // same as the glm convention
        {angleAxis(-90, kRight), kForward, kUp},
        {euler(0, 180, 0), kForward, -kForward},
    };
    for (const auto& c : cases) EXPECT_TRUE(near(c.q * c.from, c.to));
}

TEST(MathRotationTest, EulerIsYawOfPitchOfRoll) {
    const glm::vec3 angles[] = {{10, 20, 30}, {-45, 120, 5}, {80, -30, 170}};
    for (glm::vec3 a : angles) {
        const glm::quat composed = angleAxis(a.y, kUp) * angleAxis(a.x, kRight) * angleAxis(a.z, kForward);
        EXPECT_LT(angle(euler(a), composed), 1e-3f);
    }
}

TEST(MathRotationTest, EulerAnglesInvertEulerInto0To360) {
    struct Case {
        glm::vec3 in, out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},
        {{45, 180, 90}, {45, 180, 90}},
        {{90, 30, 0}, {90, 30, 0}},    // pole: z is 0
        {{-90, 30, 0}, {270, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},   // at the pole roll folds into yaw (y - z)
        {{-90, 30, 20}, {270, 50, 0}}, // (y + z)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        const glm::vec3 got = eulerAngles(euler(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(got[i], 0.0f);
            EXPECT_LT(got[i], 360.0f);
        }
        glm::vec3 d = got - c.out;
        for (int i = 0; i < 3; ++i) d[i] = std::fabs(std::remainder(d[i], 360.0f));
        EXPECT_LT(magnitude(d), 0.05f) << got.x << "," << got.y << "," << got.z;
        EXPECT_LT(angle(euler(got), euler(c.in)), 0.05f);
    }
}

TEST(MathRotationTest, LookRotationMapsForwardOntoTheDirection) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        glm::vec3 fwd, up;
        glm::vec3 wantForward, wantUp;  // zero wantUp: not checked
    };
    const Case cases[] = {
        {{0, 0, 1}, kUp, kForward, kUp},
        {{1, 0, 0}, kUp, kRight, kUp},
        {{0, 0, -5}, kUp, -kForward, kUp},
        {{1, 1, 0}, kUp, glm::normalize(glm::vec3(1, 1, 0)), glm::normalize(glm::vec3(-1, 1, 0))},
        {{0, 0, 1}, {1, 0, 0}, kForward, kRight},      // up is honoured, not only +y
        {{0, 3, 0}, kUp, kUp, {0, 0, 0}},              // parallel up: shortest arc
        {{0, -1, 0}, kUp, -kUp, {0, 0, 0}},
        {{1, 0, 0}, {0, 0, 0}, kRight, kUp},           // zero up: shortest arc about y
        {{0, 0, -1}, {0, 0, 0}, -kForward, {0, 0, 0}},
        {{0, 0, 0}, kUp, kForward, kUp},               // zero forward: identity
        {{1e-6f, 0, 0}, kUp, kForward, kUp},
        {{nan, 0, 1}, kUp, kForward, kUp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fwd.x << "," << c.fwd.y << "," << c.fwd.z);
        const glm::quat q = lookRotation(c.fwd, c.up);
        ASSERT_TRUE(finite(q));
        EXPECT_NEAR(glm::dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(near(q * kForward, c.wantForward));
        if (c.wantUp != glm::vec3(0.0f)) {
            EXPECT_TRUE(near(q * kUp, c.wantUp));
        }
    }
}

TEST(MathRotationTest, FromToSlerpAndRotateTowards) {
    EXPECT_TRUE(near(fromToRotation(kForward, kRight) * kForward, kRight));
    EXPECT_TRUE(near(fromToRotation(kForward, -kForward) * kForward, -kForward));
    EXPECT_TRUE(near(fromToRotation(kUp, -kUp) * kUp, -kUp));
    const glm::quat a = euler(0, 0, 0), b = euler(0, 90, 0);
    EXPECT_LT(angle(slerp(a, b, 0.5f), euler(0, 45, 0)), 1e-3f);
    EXPECT_LT(angle(slerp(a, b, 2.0f), b), 1e-3f);   // t clamped
    EXPECT_LT(angle(slerp(a, -b, 0.5f), euler(0, 45, 0)), 1e-3f);  // shorter arc
    EXPECT_NEAR(angle(a, b), 90.0f, 1e-3f);
    EXPECT_LT(angle(rotateTowards(a, b, 30), euler(0, 30, 0)), 1e-3f);
    EXPECT_LT(angle(rotateTowards(a, b, 300), b), 1e-3f);
}
