/*
 * Checks the small sound components by switching them on and off, pressing buttons, sending
 * animation events and stepping frames, then looking at what the audio engine did. Two measures
 * are used: Plays() counts starts in the journal, including sounds that have ended, while
 * Playing() counts what sounds at the moment. Most components read their settings in their enable
 * hooks, so the tests fill in the fields first and activate or re-enable afterwards.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/services/audio/SoundAnimationPlayer.h"
#include "game/services/audio/SoundButtonPlayer.h"
#include "game/services/audio/SoundDemo.h"
#include "game/services/audio/SoundLoopPlayer.h"
#include "game/services/audio/SoundStartPlayer.h"
#include "tests/game/AudioFixtures.h"

namespace {

using game::AudioSourcesManager;

class SoundComponentsTest : public spytest::AudioTest {
protected:
    // Matches the clip name, not the key of the sound that chose it, so tests use one-clip sounds
    // where the count matters.
    static size_t Plays(const std::string& clip) {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : eng::Audio::instance().journal())
            n += e.kind == eng::AudioJournalEntry::Kind::Play && e.name == clip;
        return n;
    }
    // Gives back the component on an inactive object, so that its fields can be set before any
    // enable hook runs. The caller activates the object.
    template <class T>
    static T& Inactive(const std::string& name) {
        eng::Object& o = eng::createObject(name);
        o.setActive(false);
        return o.addComponent<T>();
    }
};

TEST_F(SoundComponentsTest, StartPlayerPlaysOnceOrOnEveryEnable) {
    for (bool playOnEnable : {false, true}) {
        SCOPED_TRACE(playOnEnable);
        // Starts each round on a fresh engine. Without it the play of the first round would still
        // be in the journal and the second would count 3 instead of 2.
        SetUp();
        auto& player = Inactive<game::SoundStartPlayer>("start");
        player.audio = Sound("start", {"short"});
        player.playOnEnable = playOnEnable;
        player.object().setActive(true);
        frames(1);
        // The second enable is what tells the modes apart: it plays again only with playOnEnable.
        player.setEnabled(false);
        player.setEnabled(true);
        frames(1);
        EXPECT_EQ(Plays("short"), playOnEnable ? 2u : 1u);
    }
}

TEST_F(SoundComponentsTest, ButtonPlayerPlaysOnClicksWhileEnabledAndElseOnToggleChanges) {
    eng::Object& o = eng::createObject("button");
    auto& button = o.addComponent<eng::Button>();
    // Off while the player is added, so its audio is set before it is enabled next to the button.
    o.setActive(false);
    o.addComponent<game::SoundButtonPlayer>().audio = Sound("click", {"short"});
    o.setActive(true);
    button.press();
    // The press after this must stay silent, which keeps the count at 1.
    o.getComponent<game::SoundButtonPlayer>()->setEnabled(false);
    button.press();
    EXPECT_EQ(Plays("short"), 1u);

    eng::Object& t = eng::createObject("toggle");
    auto& toggle = t.addComponent<eng::Toggle>();
    t.setActive(false);
    t.addComponent<game::SoundButtonPlayer>().audio = Sound("switch", {"a"});
    t.setActive(true);
    // Changes in both directions play, off as well as on, hence 2.
    toggle.setIsOn(false);
    toggle.setIsOn(true);
    EXPECT_EQ(Plays("a"), 2u);
}

TEST_F(SoundComponentsTest, LoopPlayerLeadsInThenLoopsUntilDisabled) {
    auto& player = Inactive<game::SoundLoopPlayer>("loop");
    player.audio = Sound("engine", {"a"});
    player.presample = Sound("ignition", {"short"});
    // At 60 frames a second the wait of 0.5 s is 30 frames: the loop has not begun after 29 and is
    // running after 31. The lead-in itself plays at once on activation.
    player.presampleTime = 0.5f;
    player.object().setActive(true);
    EXPECT_EQ(Plays("short"), 1u);
    frames(29);
    EXPECT_EQ(Plays("a"), 0u);
    frames(2);
    ASSERT_TRUE(player.Playing().IsPlaying());
    frames(120);
    EXPECT_TRUE(player.Playing().IsPlaying());
    player.setEnabled(false);
    EXPECT_FALSE(PlayingSource(player.audio));
}

TEST_F(SoundComponentsTest, LoopPlayerReEnabledDuringItsWaitStartsOneLoopThatStops) {
    auto& player = Inactive<game::SoundLoopPlayer>("loop");
    player.audio = Sound("engine", {"a"});
    player.presampleTime = 0.5f;
    player.object().setActive(true);
    frames(10);
    // Switches off and on 10 frames into the wait. If the first wait lived on beside the second,
    // two loops would start, and the later disable could leave one of them sounding.
    player.setEnabled(false);
    player.setEnabled(true);
    frames(60);
    EXPECT_EQ(Plays("a"), 1u);
    player.setEnabled(false);
    EXPECT_EQ(Playing(), 0u);

    // Disabled during the wait: nothing starts.
    player.setEnabled(true);
    frames(10);
    player.setEnabled(false);
    // Runs well past the 30 frames of the wait; the count stays at the one play from before.
    frames(60);
    EXPECT_EQ(Plays("a"), 1u);
}

TEST_F(SoundComponentsTest, LoopPlayerWithoutWaitStopsWhenDestroyed) {
    auto& player = eng::createObject("loop").addComponent<game::SoundLoopPlayer>();
    player.audio = Sound("engine", {"a"});
    // The component was enabled on creation, before it had any audio, so it is cycled to start the
    // loop. No frame is needed for that here.
    player.setEnabled(false);
    player.setEnabled(true);
    EXPECT_EQ(Playing(), 1u);
    eng::destroy(player.object());
    // Destruction is carried out with the next frame, and the loop stops along with it.
    frames(1);
    EXPECT_EQ(Playing(), 0u);
}

class SoundAnimationPlayerTest : public SoundComponentsTest {
protected:
    void SetUp() override {
        SoundComponentsTest::SetUp();
        player = &eng::createObject("animated").addComponent<game::SoundAnimationPlayer>();
        // "beep" has the short clip, for plays that must end within a test; the loops of "hum" end
        // only when stopped.
        player->events = {Sound("step", {"a", "b"}), Sound("hum", {"c"}), Sound("beep", {"short"})};
    }
    game::SoundAnimationPlayer* player = nullptr;
};

TEST_F(SoundAnimationPlayerTest, EveryPlayOfAKeyIsStoppedTogether) {
    player->AudioEventLoop("hum");
    player->AudioEventLoop("hum");
    player->AudioEvent("step");
    EXPECT_EQ(Playing(), 3u);
    // Stops both loops stored under the key and leaves the step, so 3 becomes 1.
    player->AudioEventStop("hum");
    EXPECT_EQ(Playing(), 1u);
    EXPECT_EQ(player->StoredPlays("hum"), 0u);
    player->AudioEvent("nothing");  // warns, stores nothing
    EXPECT_EQ(player->StoredPlays("nothing"), 0u);
}

TEST_F(SoundAnimationPlayerTest, EndedPlaysDoNotPileUp) {
    // Each beep ends within its 20 frames, and each new event drops the ended one before it. The
    // store therefore holds 1 play after 50 rounds, not 50.
    for (int i = 0; i < 50; ++i) {
        player->AudioEvent("beep");
        frames(20);
    }
    // Only the last, ended play is still held until the next event drops it.
    EXPECT_EQ(player->StoredPlays("beep"), 1u);
    // The first of these replaces the ended play; the second finds it still sounding and is stored
    // beside it.
    player->AudioEvent("beep");
    player->AudioEvent("beep");
    EXPECT_EQ(player->StoredPlays("beep"), 2u);
}

TEST_F(SoundAnimationPlayerTest, AnimationEventsReachTheOperations) {
    EXPECT_TRUE(player->onAnimationEvent({0.0f, "AudioEventLoop", "hum"}));
    // The result says that the event name was recognised, not that a sound began: this one is
    // accepted but starts nothing.
    EXPECT_TRUE(player->onAnimationEvent({0.0f, "AudioEventLoopInAbsence", "hum"}));  // already sounds
    EXPECT_EQ(Playing(), 1u);
    EXPECT_TRUE(player->onAnimationEvent({0.0f, "AudioEventStop", "hum"}));
    EXPECT_TRUE(player->onAnimationEvent({0.0f, "AudioEventInAbsence", "step"}));
    EXPECT_EQ(player->StoredPlays("step"), 1u);
    // A name that is none of its operations is refused.
    EXPECT_FALSE(player->onAnimationEvent({0.0f, "Footstep", "step"}));
}

TEST_F(SoundAnimationPlayerTest, CrossPlayerStopReachesASoundAnotherPlayerStarted) {
    auto& other = eng::createObject("other").addComponent<game::SoundAnimationPlayer>();
    other.events = player->events;
    other.AudioEventLoop("hum");
    // Without the cross-player flag a stop reaches only the player's own plays, so the other's
    // loop goes on although the key is the same.
    player->AudioEventStop("hum");
    EXPECT_EQ(Playing(), 1u);
    player->allowCrossPlayerSuspending = true;
    player->AudioEventStop("hum");
    EXPECT_EQ(Playing(), 0u);
}

TEST_F(SoundAnimationPlayerTest, DestroyStopsAllOrTheListedKeys) {
    for (bool all : {false, true}) {
        SCOPED_TRACE(all);
        // Builds a new engine and a new player each round, since the previous player was
        // destroyed.
        SetUp();
        player->stopAllOnDestroy = all;
        player->stopOnDestroySounds = {"hum"};
        player->AudioEventLoop("hum");
        player->AudioEventLoop("hum");
        player->AudioEventLoop("step");
        eng::destroy(player->object());
        frames(1);
        // With the list alone both hum loops end and the step loop stays, which leaves 1.
        EXPECT_EQ(Playing(), all ? 0u : 1u);
    }
}

TEST_F(SoundComponentsTest, DemoPlaysOnKeys) {
    auto& demo = eng::createObject("demo").addComponent<game::SoundDemo>();
    demo.testItem = Sound("item", {"a"});
    demo.testInfo = {Sound("x", {"b"}), Sound("y", {"c"})};
    // The key selects the second entry of testInfo, so clip "c" is expected.
    demo.testKey = "y";
    eng::Input::instance().pressKey(eng::KeyCode::A);
    // Gives the component a frame to see each key press before the next one.
    frames(1);
    eng::Input::instance().pressKey(eng::KeyCode::S);
    frames(1);
    EXPECT_EQ(Plays("a"), 1u);
    EXPECT_EQ(Plays("c"), 1u);
}

} // namespace
