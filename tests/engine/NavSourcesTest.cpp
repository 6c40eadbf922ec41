/*
 * Checks how physics colliders become input for the navigation mesh: which ones count as walkable
 * or as obstacles, and which box stands in for a round shape. No mesh is built here; the first
 * test looks at counts and the second at box bounds.
 */
#include "support/EngineTest.h"

#include "engine/nav/NavSources.h"

using namespace eng;

class NavSourcesTest : public spytest::EngineTest {};

TEST_F(NavSourcesTest, TakesStaticCollidersOfTheChosenLayersOnly) {
    constexpr int kFloor = 8, kWall = 9, kUnit = 11;
    struct Case {
        const char* what;
        ColliderDesc desc;
        int walkable, obstacles;
    };
    const Box box{{0, 1, 0}, glm::identity<glm::quat>(), {0.5f, 1, 0.5f}};
    // After the layer come the trigger flag, the enabled flag and the body. The rejected box rows
    // on the wall layer each differ from the accepted "wall" row in one respect, so a failure
    // names the filter that broke.
    const Case cases[] = {
        {"floor", {box, kFloor}, 1, 0},
        {"wall", {box, kWall}, 0, 1},
        {"sphere prop", {Sphere{{0, 0.5f, 0}, 0.5f}, kWall}, 0, 1},
        {"capsule prop", {Capsule{{0, 0.3f, 0}, {0, 1.5f, 0}, 0.3f}, kWall}, 0, 1},
        {"unit layer", {Capsule{{0, 0.3f, 0}, {0, 1.5f, 0}, 0.3f}, kUnit}, 0, 0},
        {"trigger", {box, kWall, true}, 0, 0},
        {"disabled", {box, kWall, false, false}, 0, 0},
        {"debris on a body", {box, kWall, false, true, 0}, 0, 0},
        {"2D box", {Box2D{}, kWall}, 0, 0},
    };
    for (const auto& c : cases) {
        // A fresh world for each case keeps the counts down to that one collider.
        PhysicsWorld world;
        world.add(c.desc);
        const auto in = gatherNavInput(world, 1 << kFloor, 1 << kWall);
        EXPECT_EQ(int(in.walkable.size()), c.walkable) << c.what;
        EXPECT_EQ(int(in.obstacles.size()), c.obstacles) << c.what;
    }
}

TEST_F(NavSourcesTest, RoundShapesBecomeTheirBoundingBoxes) {
    glm::vec3 lo, hi;
    navBoxFor(Sphere{{1, 2, 3}, 0.5f}).bounds(lo, hi);
    EXPECT_LT(glm::distance(lo, glm::vec3(0.5f, 1.5f, 2.5f)), 1e-5f);
    EXPECT_LT(glm::distance(hi, glm::vec3(1.5f, 2.5f, 3.5f)), 1e-5f);
    // A capsule lying along x from 0 to 4, radius 0.5.
    navBoxFor(Capsule{{0, 1, 0}, {4, 1, 0}, 0.5f}).bounds(lo, hi);
    EXPECT_LT(glm::distance(lo, glm::vec3(-0.5f, 0.5f, -0.5f)), 1e-5f);
    EXPECT_LT(glm::distance(hi, glm::vec3(4.5f, 1.5f, 0.5f)), 1e-5f);
    // A point capsule is a sphere.
    navBoxFor(Capsule{{1, 1, 1}, {1, 1, 1}, 0.5f}).bounds(lo, hi);
    // Coinciding ends give the capsule no direction to align a box with, yet the size must still
    // be twice the radius on each axis.
    EXPECT_LT(glm::distance(hi - lo, glm::vec3(1.0f)), 1e-5f);
}
