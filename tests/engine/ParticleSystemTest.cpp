/*
 * Drives particle systems through simulated frames to check when they stop, how play and stop
 * travel down the object hierarchy, and that bursts survive instantiation. Playback is measured in
 * scaled game time, so the tests depend on the frame steps they pass.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class ParticleSystemTest : public spytest::EngineTest {};

TEST_F(ParticleSystemTest, AOneShotSystemPlaysForItsDurationInGameTime) {
    Object& o = createObject("Sparks");
    auto& p = o.addComponent<ParticleSystem>();
    EXPECT_TRUE(p.isPlaying());  // plays on awake
    p.loop = false;
    // The system already plays from awake, so it is stopped before the duration changes and play()
    // begins the run being timed.
    p.stop();
    p.duration = 0.5f;
    p.play();
    frames(4, 0.1f);
    EXPECT_TRUE(p.isPlaying());
    // The first 4 frames reach 0.4 of the 0.5 seconds; these two reach 0.6.
    frames(2, 0.1f);
    EXPECT_FALSE(p.isPlaying());
    Time::setTimeScale(0.0f);
    p.play();
    // These frames would add up to 2 seconds, but at time scale 0 no game time passes.
    frames(20, 0.1f);
    EXPECT_TRUE(p.isPlaying());
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheSystemsBelow) {
    Object& root = createObject("Effect");
    auto& top = root.addComponent<ParticleSystem>();
    Object& child = createObject("Smoke");
    child.setParent(&root);
    auto& below = child.addComponent<ParticleSystem>();
    top.stop();
    EXPECT_FALSE(below.isPlaying());
    // Passing false starts this system alone; the default also reaches the children.
    top.play(false);
    EXPECT_FALSE(below.isPlaying());
    top.play();
    EXPECT_TRUE(below.isPlaying());
    // A looping system keeps playing past its duration.
    frames(10, 1.0f);
    EXPECT_TRUE(below.isPlaying());
    EXPECT_LT(below.time(), below.duration);
}

TEST_F(ParticleSystemTest, BurstsAreCopiedWithTheirSystem) {
    Object& o = createObject("Burst");
    auto& p = o.addComponent<ParticleSystem>();
    p.bursts.push_back({0.0f, 12, 3, 0.1f});
    Object& copy = instantiate(o);
    ASSERT_EQ(copy.getComponent<ParticleSystem>()->bursts.size(), 1u);
    EXPECT_EQ(copy.getComponent<ParticleSystem>()->bursts[0], (ParticleBurst{0.0f, 12, 3, 0.1f}));
}

} // namespace
