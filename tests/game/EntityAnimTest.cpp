/*
 * Exercises the small wrappers through which entities drive an Animator: parameter ids, typed
 * values, triggers and layer weights. Every test works on one rig built from the JSON below, and
 * the wrappers reach it through a handle that may outlive it. Values are written the moment they
 * are set, while state changes and weight fades need frames to pass.
 */
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "game/entities/AnimLayerValue.h"
#include "game/entities/AnimTrigger.h"
#include "game/entities/AnimValue.h"
#include "game/entities/AnimatorParameter.h"

using namespace spytest;

namespace {

// Attack can be entered from any state but not from itself, and returns to Idle when its 1 s clip
// ends. Hit Layer starts at weight 0, which the fade tests take as their default.
const char* kRig = R"({
  "name": "Rig",
  "parameters": [
    {"name": "Attack", "type": "trigger"}, {"name": "attackSpeed", "type": "float", "default": 1},
    {"name": "armed", "type": "bool", "default": true}, {"name": "weapon", "type": "int", "default": 2},
    {"name": "move", "type": "float"}
  ],
  "layers": [
    {"name": "Base Layer", "states": [
        {"name": "Idle", "length": 1, "loop": true},
        {"name": "Attack", "length": 1, "transitions": [{"to": "Idle", "exitTime": 1}]}
      ],
      "anyState": [{"to": "Attack", "conditions": [{"parameter": "Attack"}], "canTransitionToSelf": false}]},
    {"name": "Hit Layer", "weight": 0, "states": [{"name": "None"}]}
  ]
})";

} // namespace

class EntityAnimTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        animator = &eng::createObject("rig").addComponent<eng::Animator>();
        animator->setController(eng::AnimatorController::fromJson(nlohmann::json::parse(kRig), "rig.json"));
        handle = eng::Handle<eng::Animator>(*animator);
        frames(1);
    }
    // Index 1 is Hit Layer, the second entry in the rig's layers.
    float hitWeight() { return animator->getLayerWeight(1); }
    // Runs frames until `seconds` of game time have passed since `since`.
    void runUntil(float since, float seconds) {
        while (eng::Time::time() - since < seconds) frames(1);
    }

    eng::Animator* animator = nullptr;
    eng::Handle<eng::Animator> handle;
};

TEST_F(EntityAnimTest, ParameterIdsAreComputedOnceOnFirstUse) {
    game::AnimatorParameter p = "armed";
    const int32_t id = p.value();
    EXPECT_EQ(id, eng::Animator::stringToHash("armed"));
    // The hash of the name is kept after the first value() call, so a name must be final before
    // that; renaming later has no effect.
    p.name = "weapon";
    EXPECT_EQ(p.value(), id) << "the first id stays";
}

TEST_F(EntityAnimTest, ValuesAreWrittenWhenMadeAndOnEverySet) {
    // The starting values differ from the rig's defaults (true, 2 and 0), so the checks below show
    // that construction alone writes them.
    game::AnimBoolValue armed("armed", handle, false);
    game::AnimIntValue weapon("weapon", handle, 5);
    game::AnimFloatValue move("move", handle, 0.25f);
    EXPECT_FALSE(animator->getBool("armed"));
    EXPECT_EQ(animator->getInteger("weapon"), 5);
    EXPECT_EQ(animator->getFloat("move"), 0.25f);
    armed.Set(true);
    weapon.Set(-1);
    move.Set(2.5f);
    EXPECT_TRUE(animator->getBool("armed"));
    EXPECT_EQ(animator->getInteger("weapon"), -1);
    EXPECT_EQ(animator->getFloat("move"), 2.5f);

    eng::destroyImmediate(animator->object());
    armed.Set(false);  // the rig is gone: nothing to write, nothing thrown
}

TEST_F(EntityAnimTest, TriggersSetTheirSpeedOnlyForAPositiveTime) {
    game::AnimTrigger attack("Attack", handle, "attackSpeed");
    // A time of zero gives no usable speed, so the speed stays as it was, yet the trigger still
    // fires.
    attack.Trigger(0.0f);
    EXPECT_EQ(animator->getFloat("attackSpeed"), 1.0f) << "untouched";
    frames(1);
    EXPECT_EQ(animator->currentStateName(0), "Attack") << "fired";
    attack.Trigger(0.25f);
    // The speed is one divided by the wanted time: 1 / 0.25 = 4.
    EXPECT_EQ(animator->getFloat("attackSpeed"), 4.0f) << "a 1 s clip played in 0.25 s";

    game::AnimTrigger plain("Attack", handle);
    // With a speed parameter this would write 1 / 0.5 = 2; the unchanged 4 shows that nothing was
    // written.
    plain.Trigger(0.5f);
    EXPECT_EQ(animator->getFloat("attackSpeed"), 4.0f) << "no speed parameter given";
}

TEST_F(EntityAnimTest, ALayerFadesInHoldsAndFadesBack) {
    game::AnimLayerValue hit("Hit Layer", handle, 0.0f);
    ASSERT_EQ(hit.layerIndex(), 1);
    const float t0 = eng::Time::time();
    // The arguments are the time until the way down, the length of each fade and the target
    // weight. The 2 s count from the call and include the fade in, so the layer is back at 0 by
    // about 2.3 s.
    hit.Set(2.0f, 0.3f, 1.0f);
    runUntil(t0, 0.15f);
    // At 60 frames a second one frame moves the weight by about 0.056, so the tolerance of 0.12
    // covers two frames.
    EXPECT_NEAR(hitWeight(), 0.5f, 0.12f) << "halfway up";
    runUntil(t0, 0.3f);
    EXPECT_EQ(hitWeight(), 1.0f);
    runUntil(t0, 1.95f);
    EXPECT_EQ(hitWeight(), 1.0f) << "held";
    // Each fade takes its first step at once, so the way down begins a frame before 2 s.
    runUntil(t0, 2.1f);
    EXPECT_NEAR(hitWeight(), 0.5f, 0.12f) << "halfway down";
    runUntil(t0, 2.3f);
    EXPECT_EQ(hitWeight(), 0.0f) << "back at the default";
}

TEST_F(EntityAnimTest, ANewerSetTakesTheLayerOverAndTheOlderRunChangesNothingMore) {
    game::AnimLayerValue hit("Hit Layer", handle, 0.0f);
    const float t0 = eng::Time::time();
    hit.Set(2.0f, 0.3f, 1.0f);
    runUntil(t0, 1.0f);
    // This arrives while the first run is still holding the weight at 1. With a time of 0 there is
    // no way back either, so 0.5 stays.
    hit.Set(0.0f, 0.0f, 0.5f);
    EXPECT_EQ(hitWeight(), 0.5f) << "no fade time: set on the spot";
    // The first run would have faded down between 2 s and 2.3 s, so by 3 s any leftover step of it
    // would show.
    runUntil(t0, 3.0f);
    EXPECT_EQ(hitWeight(), 0.5f) << "the first run never faded back";
}
