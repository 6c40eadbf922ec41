// Trigger enters and exits: once per pair and change, to both objects, in the physics step.
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"

using namespace eng;
using physicstest::PhysicsTest;
using physicstest::takeTriggers;
using physicstest::TriggerLog;
using Lines = std::vector<std::string>;

namespace {

class PhysicsTriggerTest : public PhysicsTest {
protected:
    // A trigger volume of 2 m around (0, 1, 0), gravity off so bodies stay where they are put.
    Object& zone() {
        Physics::instance().setGravity({0, 0, 0});
        Object& z = box("zone", {0, 1, 0}, {2, 2, 2});
        z.getComponent<BoxCollider>()->setIsTrigger(true);
        z.addComponent<TriggerLog>();
        return z;
    }
    static Object& visitor(const char* name, glm::vec3 at, bool body, bool kinematic = false) {
        Object& v = sphere(name, at, 0.25f);
        v.addComponent<TriggerLog>();
        if (body) v.addComponent<Rigidbody>().setIsKinematic(kinematic);
        return v;
    }
    // One frame of a physics step (the 0.02 s step).
    void step() { frames(1, 0.02f); }
};

} // namespace

TEST_F(PhysicsTriggerTest, EnterAndExitReachBothObjectsOncePerChange) {
    zone();
    Object& v = visitor("ball", {5, 1, 0}, true);
    step();
    EXPECT_TRUE(takeTriggers().empty());
    v.transform().setPosition({0.5f, 1, 0});
    EXPECT_TRUE(takeTriggers().empty());  // nothing before the step
    step();
    EXPECT_EQ(takeTriggers(), (Lines{"zone enter ball", "ball enter zone"}));
    step();
    v.transform().setPosition({0.9f, 1, 0});
    step();
    EXPECT_TRUE(takeTriggers().empty());  // still inside: no second enter
    v.transform().setPosition({5, 1, 0});
    step();
    EXPECT_EQ(takeTriggers(), (Lines{"zone exit ball", "ball exit zone"}));
}

TEST_F(PhysicsTriggerTest, PairsNeedABodyOnOneSideAndKinematicCounts) {
    struct Case {
        const char* what;
        bool body, kinematic, visitorIsTrigger;
        bool reported;
    };
    const Case cases[] = {
        {"no body on either side", false, false, false, false},
        {"dynamic body", true, false, false, true},
        {"kinematic body", true, true, false, true},
        {"two triggers, one with a body", true, true, true, true},
        {"two triggers, no body", false, false, true, false},
    };
    for (const Case& k : cases) {
        Engine::reset();
        physicstest::triggerJournal().clear();
        zone();
        Object& v = visitor("ball", {0.5f, 1, 0}, k.body, k.kinematic);
        v.getComponent<SphereCollider>()->setIsTrigger(k.visitorIsTrigger);
        step();
        EXPECT_EQ(!takeTriggers().empty(), k.reported) << k.what;
    }
}

TEST_F(PhysicsTriggerTest, ABodyCarriesItsChildCollidersAndAUnitCapsuleTakesPart) {
    zone();
    Object& carrier = createObject("carrier");
    carrier.addComponent<Rigidbody>();
    Object& part = visitor("part", {0.5f, 1, 0}, false);
    part.setParent(&carrier);
    unit("guard", {0.5f, 0, 0.5f}).addComponent<TriggerLog>();
    step();
    EXPECT_EQ(takeTriggers(), (Lines{"zone enter part", "part enter zone", "zone enter guard", "guard enter zone"}));
    // Moving the body moves the part out.
    carrier.transform().setPosition({10, 0, 0});
    step();
    EXPECT_EQ(takeTriggers(), (Lines{"zone exit part", "part exit zone"}));
}

TEST_F(PhysicsTriggerTest, DisabledOrDestroyedColliderDropsItsPairWithoutExit) {
    struct Case {
        const char* what;
        std::function<void(Object&)> end;
        std::function<void(Object&)> back;  // brings it back inside, when it can come back
    };
    const Case cases[] = {
        {"collider disabled", [](Object& v) { v.getComponent<SphereCollider>()->setEnabled(false); },
         [](Object& v) { v.getComponent<SphereCollider>()->setEnabled(true); }},
        {"object deactivated", [](Object& v) { v.setActive(false); }, [](Object& v) { v.setActive(true); }},
        {"object destroyed", [](Object& v) { Scene::instance().destroy(v); }, nullptr},
    };
    for (const Case& k : cases) {
        Engine::reset();
        physicstest::triggerJournal().clear();
        zone();
        Object& v = visitor("ball", {0.5f, 1, 0}, true);
        step();
        takeTriggers();
        k.end(v);
        step();
        step();
        EXPECT_TRUE(takeTriggers().empty()) << k.what;
        if (k.back) {
            k.back(v);
            step();
            EXPECT_EQ(takeTriggers(), (Lines{"zone enter ball", "ball enter zone"})) << k.what;
        }
    }
}

TEST_F(PhysicsTriggerTest, HookThatDisablesTheOtherSideStopsItsReport) {
    // The zone switches the visitor's collider off when it enters: the visitor hears nothing.
    class Bouncer : public Component {
    public:
        void onTriggerEnter(Collider& other) override { other.setEnabled(false); }
    };
    zone().addComponent<Bouncer>();
    visitor("ball", {0.5f, 1, 0}, true);
    step();
    EXPECT_EQ(takeTriggers(), (Lines{"zone enter ball"}));
    step();
    EXPECT_TRUE(takeTriggers().empty());
}

TEST_F(PhysicsTriggerTest, ReportsComeFromEachPhysicsStepAtTheSetStepLength) {
    zone();
    Object& v = visitor("ball", {5, 1, 0}, true);
    // A component moving the ball in its physics hook: in and out on alternate steps.
    class Shuttle : public Component {
    public:
        int n = 0;
        void fixedUpdate() override { transform().setPosition({(n++ % 2) ? 5.0f : 0.5f, 1, 0}); }
    };
    v.addComponent<Shuttle>();
    Time::setFixedDeltaTime(0.005f);
    frames(1, 0.02f);  // four steps: in, out, in, out
    const Lines got = takeTriggers();
    EXPECT_EQ(got.size(), 8u);
    EXPECT_EQ(std::count(got.begin(), got.end(), "zone enter ball"), 2);
    EXPECT_EQ(std::count(got.begin(), got.end(), "zone exit ball"), 2);
}
