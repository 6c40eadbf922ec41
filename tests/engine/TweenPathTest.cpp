/*
 * Tests the Catmull-Rom curve by itself and then path tweens that carry a transform along it. The
 * curve is read in two ways: evaluate() takes a parameter in which point i lies at i, and
 * pointAt() takes a distance along the curve. The tween tests mostly go through runPath(), which
 * records the position after each frame, and then check the recorded points for waypoints met,
 * even speed, finite values and the right end.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "TweenFixture.h"
#include "engine/tween/CatmullRomPath.h"

using namespace eng;
using tweentest::TweenTest;

namespace {

// False as soon as one component is NaN or infinite, as a division by a zero-length leg would make
// it.
bool finite(glm::vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

class TweenPathTest : public TweenTest {
protected:
    // Positions of a linear one-second path tween, frame by frame until it ends.
    std::vector<glm::vec3> runPath(Handle<Transform> t, std::vector<glm::vec3> waypoints, float dt, int maxFrames) {
        Tween tw = tween::path(positionOf(t), std::move(waypoints), 1.0f).setEase(Ease::Linear);
        // The first entry is the position before any frame has run. maxFrames keeps a tween that
        // never ends from hanging the test, so at most maxFrames + 1 positions come back.
        std::vector<glm::vec3> seen{t->position()};
        for (int i = 0; i < maxFrames && tw.isActive(); ++i) {
            frames(1, dt);
            seen.push_back(t->position());
        }
        return seen;
    }
};

} // namespace

TEST(TweenCatmullRom, MeetsItsPointsAndMeasuresItsLength) {
    const std::vector<glm::vec3> pts{{0, 0, 0}, {3, 0, 0}, {3, 0, 4}};
    CatmullRomPath path(pts, 10);
    for (size_t i = 0; i < pts.size(); ++i) EXPECT_EQ(path.evaluate(float(i)), pts[i]);
    // Distances below 0 or beyond the length stay at the end points.
    EXPECT_EQ(path.pointAt(-1.0f), pts.front());
    EXPECT_EQ(path.pointAt(path.length() + 1.0f), pts.back());
    // Longer than the straight legs (the curve bulges at the corner), but not by much.
    EXPECT_GT(path.length(), 7.0f);
    // The straight legs are 3 and 4 long, so the curve must measure between 7 and 7.7.
    EXPECT_LT(path.length(), 7.0f * 1.1f);
    // A straight line is measured exactly.
    CatmullRomPath line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {5, 0, 0}}, 10);
    EXPECT_NEAR(line.length(), 5.0f, 1e-4f);
}

TEST_F(TweenPathTest, RunsThroughEveryWaypointAtConstantSpeed) {
    Handle<Transform> t = transformAt({0, 0, 0});
    // Legs of 4, 2.3 and 3 m: one curve parameter per leg would change speed at each waypoint.
    const std::vector<glm::vec3> waypoints{{4, 0, 0}, {6, 0.5f, 1}, {9, 0.5f, 1}};
    // One second in 1 ms frames is about 1000 steps; 2000 is only the upper bound.
    const auto seen = runPath(t, waypoints, 0.001f, 2000);
    ASSERT_GE(seen.size(), 1000u);
    EXPECT_EQ(seen.back(), waypoints.back());
    for (const glm::vec3& w : waypoints) {
        float nearest = 1e9f;
        for (const glm::vec3& p : seen) nearest = std::min(nearest, glm::distance(p, w));
        // Some 9.3 m in 1000 steps puts samples about 9 mm apart, so 2 cm leaves room without
        // letting a missed waypoint pass.
        EXPECT_LT(nearest, 0.02f) << "passes " << w.x << "," << w.y << "," << w.z;
    }
    std::vector<float> steps;
    for (size_t i = 1; i + 1 < seen.size(); ++i) steps.push_back(glm::distance(seen[i], seen[i + 1]));
    const auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
    float mean = 0;
    for (float s : steps) mean += s;
    mean /= float(steps.size());
    // With one parameter unit per leg, the 4 m leg would run about 1.7 times as fast as the 2.3 m
    // one, far outside this 5 percent.
    EXPECT_LT((*hi - *lo) / mean, 0.05f) << "step lengths " << *lo << " .. " << *hi;
}

TEST_F(TweenPathTest, RepeatedAndMissingPointsAreSafe) {
    struct Case {
        const char* name;
        glm::vec3 start;
        std::vector<glm::vec3> waypoints;
        glm::vec3 end;
    };
    // The target's position is the path's first point, so the first case begins with a doubled
    // point, the third has no length and the last has nothing but its start.
    const Case cases[] = {
        {"starts on its first waypoint", {0, 0, 0}, {{0, 0, 0}, {1, 0, 0}}, {1, 0, 0}},
        {"repeated middle point", {0, 0, 0}, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 1, 0}}, {2, 1, 0}},
        {"all one point", {3, 3, 3}, {{3, 3, 3}, {3, 3, 3}}, {3, 3, 3}},
        {"no waypoints", {1, 2, 3}, {}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        Handle<Transform> t = transformAt(c.start);
        const auto seen = runPath(t, c.waypoints, 0.1f, 20);
        for (const glm::vec3& p : seen) EXPECT_TRUE(finite(p)) << c.name;
        EXPECT_EQ(seen.back(), c.end) << c.name;
        // Ten frames of 0.1 s plus the starting position make 11 entries; the twelfth allows for
        // float rounding of the elapsed time.
        EXPECT_LE(seen.size(), 12u) << c.name << ": ends after its second";
    }
}

TEST_F(TweenPathTest, StartsFromWhereTheTargetStandsWhenItsDelayEnds) {
    Handle<Transform> t = transformAt({0, 0, 0});
    tween::path(positionOf(t), {{10, 0, 0}}, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
    frames(1, 0.25f);
    t->setPosition({4, 0, 0});
    frames(1, 0.25f);  // delay over; the path is built from (4, 0, 0)
    frames(2, 0.25f);
    // Half way from 4 to 10 is 7. A path built at creation would run from 0 and give 5.
    EXPECT_NEAR(t->position().x, 7.0f, 1e-4f);
}
