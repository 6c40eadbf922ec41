// Bodies: forces and gravity by semi-implicit Euler, push-out from what does not move with them,
// and units moved by their transforms kept out of walls and out of each other.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixtures.h"

using namespace eng;
using physicstest::PhysicsTest;

namespace {

class PhysicsBodyTest : public PhysicsTest {
protected:
    static Object& ball(glm::vec3 at, float radius = 0.5f) {
        Object& o = sphere("ball", at, radius);
        o.addComponent<Rigidbody>();
        return o;
    }
    // Frames of exactly one 0.02 s step each.
    void steps(int n) { frames(n, 0.02f); }
};

} // namespace

TEST_F(PhysicsBodyTest, FreeFallIsSemiImplicitEuler) {
    Object& o = ball({0, 100, 0});
    auto& rb = *o.getComponent<Rigidbody>();
    const float dt = 0.02f, g = 9.81f;
    steps(10);
    // v_n = -g·n·dt; y_n = y_0 - g·dt²·n(n+1)/2 (velocity first, then position).
    EXPECT_NEAR(rb.velocity().y, -g * dt * 10, 1e-4f);
    EXPECT_NEAR(o.transform().position().y, 100.0f - g * dt * dt * 55.0f, 1e-4f);
    rb.setUseGravity(false);
    const float y = o.transform().position().y;
    steps(1);
    EXPECT_NEAR(o.transform().position().y, y + rb.velocity().y * dt, 1e-4f);  // coasts
}

TEST_F(PhysicsBodyTest, ForceModesScaleByMassAndStepAsDocumented) {
    struct Case {
        ForceMode mode;
        float velocityAfterOneStep;  // for 10 units of push on a 2 kg body, dt 0.02
    };
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& k : cases) {
        Engine::reset();
        Object& o = ball({0, 0, 0});
        auto& rb = *o.getComponent<Rigidbody>();
        rb.setUseGravity(false);
        rb.setMass(2.0f);
        rb.addForce({10, 0, 0}, k.mode);
        EXPECT_EQ(rb.velocity().x, 0.0f);  // pending until the step
        steps(1);
        EXPECT_NEAR(rb.velocity().x, k.velocityAfterOneStep, 1e-5f) << int(k.mode);
        EXPECT_NEAR(o.transform().position().x, k.velocityAfterOneStep * 0.02f, 1e-6f) << int(k.mode);
        steps(1);
        EXPECT_NEAR(rb.velocity().x, k.velocityAfterOneStep, 1e-5f) << "forces last one step";
    }
}

TEST_F(PhysicsBodyTest, AngularVelocityTurnsAboutTheCentreOfMass) {
    // A body whose collider sits 1 m to its side: it swings round that centre.
    Object& o = createObject("rotor");
    auto& c = o.addComponent<BoxCollider>();
    c.setCenter({1, 0, 0});
    auto& rb = o.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    EXPECT_NEAR(glm::length(rb.worldCenterOfMass() - glm::vec3(1, 0, 0)), 0.0f, 1e-6f);
    rb.addTorque({0, 3.14159265f, 0}, ForceMode::VelocityChange);
    steps(50);  // one second: half a turn about y
    EXPECT_NEAR(glm::length(rb.worldCenterOfMass() - glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(o.transform().position() - glm::vec3(2, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(o.transform().forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-5f);
    // A set centre of mass wins over the colliders'.
    rb.setCenterOfMass({0, 2, 0});
    EXPECT_NEAR(rb.worldCenterOfMass().y, 2.0f, 1e-5f);
}

TEST_F(PhysicsBodyTest, KinematicBodiesKeepStillAndDropTheirMotion) {
    Object& o = ball({0, 5, 0});
    auto& rb = *o.getComponent<Rigidbody>();
    rb.setVelocity({1, 0, 0});
    rb.setIsKinematic(true);
    EXPECT_EQ(rb.velocity(), glm::vec3(0.0f));
    rb.addForce({0, 100, 0}, ForceMode::VelocityChange);
    steps(10);
    EXPECT_EQ(o.transform().position(), glm::vec3(0, 5, 0));
    rb.setIsKinematic(false);
    steps(1);
    EXPECT_LT(rb.velocity().y, 0.0f);  // only gravity: the ignored push left nothing behind
}

TEST_F(PhysicsBodyTest, FallingBodyComesToRestOnTheFloorAndOffTheEdgeKeepsFalling) {
    floorPlate(5.0f);
    Object& onFloor = ball({0, 3, 0});
    Object& offEdge = ball({8, 3, 0});
    steps(150);
    EXPECT_NEAR(onFloor.transform().position().y, 0.5f, 1e-3f);
    EXPECT_NEAR(onFloor.getComponent<Rigidbody>()->velocity().y, 0.0f, 1e-6f);
    const float y = onFloor.transform().position().y;
    steps(50);
    EXPECT_NEAR(onFloor.transform().position().y, y, 1e-4f);  // at rest, not sinking
    EXPECT_LT(offEdge.transform().position().y, -2.0f);
    EXPECT_LT(offEdge.getComponent<Rigidbody>()->velocity().y, -25.0f);
}

TEST_F(PhysicsBodyTest, UnitWalkedIntoAWallByItsTransformIsHeldOutside) {
    floorPlate();
    box("wall", {3, 1, 0}, {1, 2, 4});  // face at x = 2.5
    Object& u = unit("guard", {0, 0, 0});
    // Walk at 3 m/s along +x for two seconds by transform writes, as the movement code does.
    class Walker : public Component {
    public:
        void update() override {
            transform().setPosition(transform().position() + glm::vec3(3.0f, 0.0f, 0.0f) * Time::deltaTime());
        }
    };
    u.addComponent<Walker>();
    float furthest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        furthest = std::max(furthest, u.transform().position().x);
    }
    // At most the walk of the frames between two steps (two 1/60 s frames) past the stop before
    // the next step pushes it back.
    EXPECT_LE(furthest, 2.5f - 0.3f + 2.0f * 3.0f / 60.0f + 1e-3f);
    EXPECT_NEAR(u.transform().position().y, 0.0f, 1e-3f);  // standing on the floor
    frames(1);
    Scene::instance().destroyImmediate(*u.getComponent<Walker>());
    frames(2);
    EXPECT_NEAR(u.transform().position().x, 2.2f, 1e-3f);
}

TEST_F(PhysicsBodyTest, UnitWalkedOffThePlateFallsWhileItWalks) {
    floorPlate(2.0f);
    Object& u = unit("guard", {0, 0, 0});
    class Walker : public Component {
    public:
        void update() override {
            transform().setPosition(transform().position() + glm::vec3(3.0f, 0.0f, 0.0f) * Time::deltaTime());
        }
    };
    u.addComponent<Walker>();
    frames(30);
    EXPECT_NEAR(u.transform().position().y, 0.0f, 1e-3f);  // still on the plate at x = 1.5
    frames(90);
    EXPECT_LT(u.transform().position().y, -2.0f);  // outside the building
}

TEST_F(PhysicsBodyTest, UnitsPutIntoEachOtherArePushedApartEvenly) {
    floorPlate();
    Object& a = unit("a", {0, 0, 0});
    Object& b = unit("b", {0.2f, 0, 0});
    frames(3, 0.02f);
    const float ax = a.transform().position().x, bx = b.transform().position().x;
    EXPECT_NEAR(bx - ax, 0.6f, 1e-3f);   // the two radii
    EXPECT_NEAR(ax + bx, 0.2f, 1e-3f);   // about their middle
    // A kinematic unit (one using a spot) stands firm; only the other moves.
    b.getComponent<Rigidbody>()->setIsKinematic(true);
    a.transform().setPosition({bx - 0.1f, 0, 0});
    frames(3, 0.02f);
    EXPECT_NEAR(b.transform().position().x, bx, 1e-6f);
    EXPECT_NEAR(b.transform().position().x - a.transform().position().x, 0.6f, 1e-3f);
}

TEST_F(PhysicsBodyTest, ShorterStepsRunMoreOftenForTheSameTime) {
    Object& o = ball({0, 0, 0});
    Time::setFixedDeltaTime(0.005f);
    frames(1, 0.02f);  // four steps of 0.005
    EXPECT_NEAR(o.getComponent<Rigidbody>()->velocity().y, -9.81f * 0.02f, 1e-5f);
    EXPECT_NEAR(o.transform().position().y, -9.81f * 0.005f * 0.005f * 10.0f, 1e-6f);
}

TEST_F(PhysicsBodyTest, ForceAddedInAPhysicsHookActsInTheSameStep) {
    Object& o = ball({0, 0, 0});
    o.getComponent<Rigidbody>()->setUseGravity(false);
    class Pusher : public Component {
    public:
        void fixedUpdate() override { getComponent<Rigidbody>()->addForce({1, 0, 0}, ForceMode::VelocityChange); }
    };
    o.addComponent<Pusher>();
    steps(1);
    EXPECT_NEAR(o.getComponent<Rigidbody>()->velocity().x, 1.0f, 1e-6f);
    EXPECT_NEAR(o.transform().position().x, 0.02f, 1e-6f);
}
