/*
 * Drives the two snapshot players and judges them by what reaches the audio engine: the snapshot
 * entries in its journal, the mixer's current snapshot and the log. The fixture's two options
 * leave in different ways, Calm to a named exit snapshot and Combat by a refund to whatever was
 * current before it. Time is stepped by hand with frames(), so a timed stop can be pinned to
 * within one step. The last test sets the random player beside the plain one on the same mixer to
 * show that their records are separate.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/services/audio/RandomSoundSnapshotsPlayer.h"
#include "game/services/audio/SoundSnapshotsPlayer.h"
#include "tests/game/AudioFixtures.h"

namespace {

using Kind = eng::AudioJournalEntry::Kind;

// Serves both players, whose Option types are distinct but share these field names. The enter and
// exit times are seconds.
template <class Option>
Option MakeOption(std::string name, std::string snapshot, float enter, float exit, std::string onExit = {},
                  bool refund = false) {
    Option o;
    o.Name = std::move(name);
    o.snapshot = std::move(snapshot);
    o.enterTime = enter;
    o.exitTime = exit;
    o.snapshotOnExit = std::move(onExit);
    o.refundPreviosSnapshot = refund;
    return o;
}

class SnapshotsPlayerTest : public spytest::AudioTest {
protected:
    using Option = game::SoundSnapshotsPlayer::Option;

    void SetUp() override {
        AudioTest::SetUp();
        player = &eng::createObject("snapshots").addComponent<game::SoundSnapshotsPlayer>();
        // The part before the slash names the mixer; the journal and Current() give only the part
        // after it, so "Main/Calm" is checked as "Calm".
        player->options = {MakeOption<Option>("Calm", "Main/Calm", 1.0f, 2.0f, "Main/Lobby"),
                           MakeOption<Option>("Combat", "Main/Combat", 0.5f, 0.25f, {}, true)};
    }
    // The snapshot transitions so far: name, seconds, game time.
    static std::vector<std::tuple<std::string, float, float>> Transitions() {
        std::vector<std::tuple<std::string, float, float>> out;
        for (const auto& e : eng::Audio::instance().journal())
            if (e.kind == Kind::Snapshot) out.emplace_back(e.name, e.value, e.time);
        return out;
    }
    static std::string Current() {
        // There is no current snapshot until something is pushed, so null reads as an empty name.
        auto s = eng::Audio::instance().mixer("Main")->currentSnapshot();
        return s ? s->name() : std::string();
    }

    game::SoundSnapshotsPlayer* player = nullptr;
};

TEST_F(SnapshotsPlayerTest, OwnEnterTimeAndNoTimedStopWithMinusOne) {
    // The first -1 falls back to the option's own enter time of 1 s, the second means no timed
    // stop. Sixty seconds of frames therefore leave a single transition.
    player->StartSnapshot("Calm", -1.0f, -1.0f);
    frames(600, 0.1f);
    ASSERT_EQ(Transitions().size(), 1u);
    EXPECT_EQ(std::get<0>(Transitions()[0]), "Calm");
    EXPECT_FLOAT_EQ(std::get<1>(Transitions()[0]), 1.0f);
}

TEST_F(SnapshotsPlayerTest, ATimedStopLeavesWithTheExitTimeAndALaterStartReplacesIt) {
    // Moves the clock to 1.0 s first, so the stop is due at 1.0 + 5.0 = 6.0 s. The 49 frames reach
    // 5.9 s and the next two 6.1 s.
    frames(10, 0.1f);
    player->StartSnapshot("Calm", 0.2f, 5.0f);
    frames(49, 0.1f);
    EXPECT_EQ(Current(), "Calm");
    frames(2, 0.1f);
    EXPECT_EQ(Current(), "Lobby");
    const auto t = Transitions();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_FLOAT_EQ(std::get<1>(t[0]), 0.2f);
    EXPECT_NEAR(std::get<2>(t[0]), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(std::get<1>(t[1]), 2.0f);
    // A stop can land up to one 0.1 s step late, hence the wide tolerance.
    EXPECT_NEAR(std::get<2>(t[1]), 6.0f, 0.1f + 1e-4f);

    player->StartSnapshot("Calm", 0.0f, 5.0f);
    player->StartSnapshot("Combat", -1.0f, 0.0f);  // cancels the pending stop
    frames(100, 0.1f);
    EXPECT_EQ(Current(), "Combat");
    // An unknown name adds no transition and logs nothing: two from above plus Calm and Combat
    // make four.
    player->StartSnapshot("Missing", 0.0f, 1.0f);
    EXPECT_EQ(Transitions().size(), 4u);
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(SnapshotsPlayerTest, ARefundGoesBackToTheSnapshotBeforeTheStart) {
    player->AudioEventSnapshotStart("Combat");  // the first push on the mixer
    player->AudioEventSnapshotStop("Combat");
    EXPECT_EQ(Transitions().size(), 1u);

    player->AudioEventSnapshotStart("Calm");
    player->AudioEventSnapshotStart("Combat");
    player->AudioEventSnapshotStop("Combat");
    EXPECT_EQ(Current(), "Calm");
    EXPECT_FLOAT_EQ(std::get<1>(Transitions().back()), 0.25f);
}

TEST_F(SnapshotsPlayerTest, AutoStartEntersTheFirstOptionOnEnableAndLeavesOnDisable) {
    player->autoStartOnEnable = true;
    // The player was already enabled when the flag was set, so it has to go off and on again for
    // the enable hook to see it.
    player->setEnabled(false);
    player->setEnabled(true);
    EXPECT_EQ(Current(), "Calm");
    player->setEnabled(false);
    EXPECT_EQ(Current(), "Lobby");
    // Animation events are still served while the component is disabled.
    EXPECT_TRUE(player->onAnimationEvent({0.0f, "AudioEventSnapshotStart", "Combat"}));
    EXPECT_EQ(Current(), "Combat");
}

TEST_F(SnapshotsPlayerTest, RandomPlayerPicksAnOptionLogsItsPushesAndKeepsItsOwnRecord) {
    player->AudioEventSnapshotStart("Calm");  // not seen by the random player's record

    eng::Object& o = eng::createObject("random");
    // Kept inactive until the options are filled in, so that the hooks run on activation find
    // them.
    o.setActive(false);
    auto& random = o.addComponent<game::RandomSoundSnapshotsPlayer>();
    using RandomOption = game::RandomSoundSnapshotsPlayer::Option;
    // Both options name the same snapshot, so the expected log line holds whichever one is picked.
    random.options = {MakeOption<RandomOption>("A", "Main/Combat", 0.5f, 0.5f, {}, true),
                      MakeOption<RandomOption>("B", "Main/Combat", 0.5f, 0.5f, {}, true)};
    random.triggerOnStart = true;
    o.setActive(true);
    EXPECT_TRUE(random.CurrentSelection() == 0 || random.CurrentSelection() == 1);
    EXPECT_TRUE(log->contains("PUSH SNAPSHOT: Combat  (prev: )"));
    o.setActive(false);  // refund with no earlier snapshot: nothing
    EXPECT_EQ(Current(), "Combat");

    random.options[0].snapshotOnExit = "Main/Slow";
    random.options[0].refundPreviosSnapshot = false;
    // Made equal again for the same reason. With the refund off, leaving goes to the exit
    // snapshot, though the log line still says Refund.
    random.options[1] = random.options[0];
    o.setActive(true);
    o.setActive(false);
    EXPECT_TRUE(log->contains("PUSH SNAPSHOT(Refund): Slow  (prev: Combat)"));
    EXPECT_EQ(Current(), "Slow");
}

} // namespace
