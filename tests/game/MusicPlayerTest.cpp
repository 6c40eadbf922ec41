/*
 * Drives a MusicPlayer through battle music, mixer snapshots, ambient loops and tracks with a
 * lead-in, and reads the outcome from the shared audio engine: its journal, its playing sources
 * and the current snapshot. Every test starts with one active player that already runs its ambient
 * loop, so that loop is part of the playing counts. Time moves only through frames(), and the
 * frame counts assume 60 frames per second, so 0.5 s is 30 frames. The journal keeps past plays,
 * which is why some checks look at its last entry and others count entries.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/services/audio/MusicPlayer.h"
#include "tests/game/AudioFixtures.h"

namespace {

using game::MusicPlayer;

class MusicPlayerTest : public spytest::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        player = &Make("music");
    }

    MusicPlayer& Make(const std::string& name) {
        eng::Object& o = eng::createObject(name);
        // The object stays inactive until its fields are filled. Activation starts the ambient
        // loops, so audioLoops must be set before setActive(true).
        o.setActive(false);
        auto& p = o.addComponent<MusicPlayer>();
        MusicPlayer::Option active;
        active.Name = "GameActive";
        active.snapshot = "Main/Combat";
        active.snapshotOnExit = "Main/Calm";
        active.exitTime = 3.0f;
        MusicPlayer::Option passive;
        passive.Name = "GamePassive";
        passive.snapshot = "Main/Calm";
        p.options = {passive, active};
        p.battlePassive = Music("battlePassive", "a");
        p.battleSlow = Music("battleSlow", "b");
        p.battleSlowTutorial = Music("battleSlowTutorial", "c");
        p.battleActive = Music("battleActive", "short");
        p.audioLoops = {Music("wind", "music")};
        MusicPlayer::SoundTrack track;
        track.key = "lobby";
        track.audio = Music("lobbyTheme", "theme");
        track.presample = Music("lobbyIntro", "short");
        track.presampleTime = 0.5f;
        p.soundLayers = {track};
        o.setActive(true);
        return p;
    }
    // Random pitch and volume are set to zero, so that plays of one clip do not vary.
    static game::AudioHitInfo Music(std::string name, std::string clip) {
        game::AudioHitInfo info = Sound(std::move(name), {std::move(clip)});
        info.custom.group = "Main/Music";
        info.custom.randomPitch = 0.0f;
        info.custom.randomVolume = 0.0f;
        return info;
    }
    static bool Sounds(const game::AudioHitInfo& hit) { return PlayingSource(hit) != nullptr; }

    MusicPlayer* player = nullptr;
};

TEST_F(MusicPlayerTest, GameActiveReplacesTheBattleLoopByOneActivePlayAndLeavesLater) {
    player->StartGameMusic(false);
    EXPECT_TRUE(Sounds(player->battlePassive));
    EXPECT_TRUE(eng::Audio::instance().journal().back().loop);

    player->StartSnapshot("GameActive", 0.0f, 50.0f);
    EXPECT_EQ(eng::Audio::instance().mixer("Main")->currentSnapshot()->name(), "Combat");
    EXPECT_FALSE(Sounds(player->battlePassive));
    EXPECT_TRUE(player->BattlePlaying().IsPlaying());
    EXPECT_TRUE(Sounds(player->battleActive));
    // The active clip is over within these 30 frames, and nothing takes its place.
    frames(30);
    EXPECT_FALSE(player->BattlePlaying().IsPlaying());  // once, no loop

    // 50 s are 3000 frames. 30 + 2969 = 2999 stops just before the end, and the two frames after
    // it step over it.
    frames(50 * 60 - 31);
    EXPECT_EQ(eng::Audio::instance().mixer("Main")->currentSnapshot()->name(), "Combat");
    frames(2);
    EXPECT_EQ(eng::Audio::instance().mixer("Main")->currentSnapshot()->name(), "Calm");
    // The change to Calm carries the option's exitTime of 3 s.
    EXPECT_FLOAT_EQ(eng::Audio::instance().journal().back().value, 3.0f);
}

TEST_F(MusicPlayerTest, SlowBattleMusicFollowsTheTutorialAndOnlyOnePlays) {
    player->StartGameMusic(true);
    // With no isTutor callback set, the slow music is the ordinary one.
    EXPECT_TRUE(Sounds(player->battleSlow));
    bool tutor = true;
    player->isTutor = [&tutor] { return tutor; };
    player->StartGameMusic(true);
    EXPECT_TRUE(Sounds(player->battleSlowTutorial));
    EXPECT_FALSE(Sounds(player->battleSlow));
    // The callback still answers true here, so the tutorial matters only for the slow music.
    player->StartGameMusic(false);
    EXPECT_TRUE(Sounds(player->battlePassive));
    EXPECT_FALSE(Sounds(player->battleSlowTutorial));
}

TEST_F(MusicPlayerTest, EveryStartIsLoggedWithItsForTime) {
    player->StartSnapshot("GamePassive", 2.5f, 90.0f);
    player->StartSnapshot("Zero", -1.0f, -1.0f);  // no such option: still logged
    player->StartSnapshot("Lobby", -1.0f, 0.5f);
    EXPECT_TRUE(log->contains("MUSIC START: GamePassive (for: 90)"));
    EXPECT_TRUE(log->contains("MUSIC START: Zero (for: -1)"));
    EXPECT_TRUE(log->contains("MUSIC START: Lobby (for: 0.5)"));

    MusicPlayer& bare = Make("bare");
    // With the options gone there is no snapshot to find for the name, so the active music cannot
    // depend on that list.
    bare.options.clear();
    bare.StartSnapshot("GameActive", 0.0f, 50.0f);  // no option, the active music still plays
    EXPECT_TRUE(bare.BattlePlaying().IsPlaying());
}

TEST_F(MusicPlayerTest, CallsReachThePlayerCreatedLastWhileItLives) {
    EXPECT_EQ(MusicPlayer::instanceLast(), player);
    MusicPlayer& second = Make("second");
    EXPECT_EQ(MusicPlayer::instanceLast(), &second);
    eng::destroyImmediate(second.object());
    // The first player still lives, but the pointer does not fall back to it: once the last
    // created player is gone, callers get null and must check for it.
    EXPECT_EQ(MusicPlayer::instanceLast(), nullptr);
}

TEST_F(MusicPlayerTest, AmbientLoopsStartOnceAndStopWithThePlayer) {
    EXPECT_EQ(player->AmbientLoops().size(), 1u);
    for (int i = 0; i < 3; ++i) {
        player->setEnabled(false);
        player->setEnabled(true);
    }
    EXPECT_EQ(player->AmbientLoops().size(), 1u);
    EXPECT_EQ(Playing(), 1u);
    eng::destroy(player->object());
    // destroy() takes effect at the end of the frame, so the sources fall silent only after one
    // frame.
    frames(1);
    EXPECT_EQ(Playing(), 0u);
}

TEST_F(MusicPlayerTest, TracksLeadInThenLoopAndARepeatedPlayKeepsOneLoop) {
    // An empty key gives the first track, an unknown key null.
    EXPECT_EQ(player->GetTrack(""), &player->soundLayers[0]);
    EXPECT_EQ(player->GetTrack("lobby"), &player->soundLayers[0]);
    EXPECT_EQ(player->GetTrack("game"), nullptr);

    // A reference to the player's own entry, so the presampleTime changes below reach the player.
    MusicPlayer::SoundTrack& track = *player->GetTrack("lobby");
    auto trackLoops = [&] {
        // Counts the loop starts recorded so far, not the loops now playing, so a stopped loop
        // still counts.
        size_t n = 0;
        for (const auto& e : eng::Audio::instance().journal())
            n += e.kind == eng::AudioJournalEntry::Kind::Play && e.name == "theme" && e.loop;
        return n;
    };
    player->PlayTrack(track);
    EXPECT_TRUE(Sounds(track.presample));
    // The first lead-in would end at frame 30. Playing again at frame 10 moves the end to frame
    // 40, so the loop is silent at 35 and runs at 41.
    frames(10);
    player->PlayTrack(track);
    frames(25);
    EXPECT_FALSE(track.playing());  // the first wait was superseded
    frames(6);
    EXPECT_TRUE(track.playing().IsPlaying());
    EXPECT_EQ(trackLoops(), 1u);
    // Without a lead-in time the loop starts inside PlayTrack, with no frame in between. The old
    // loop is stopped, or four sources would play below.
    track.presampleTime = 0.0f;
    player->PlayTrack(track);
    EXPECT_EQ(trackLoops(), 2u);
    EXPECT_EQ(eng::Audio::instance().playingCount(), 3u);  // ambient, the new track loop, its lead-in
    player->StopTrack(track);
    EXPECT_FALSE(track.playing());
    EXPECT_FALSE(Sounds(track.audio));

    // A disable during the lead-in cancels it.
    track.presampleTime = 0.5f;
    player->PlayTrack(track);
    player->setEnabled(false);
    player->setEnabled(true);
    // Twice the lead-in time: enabling the player again does not resume the cancelled wait.
    frames(60);
    EXPECT_FALSE(track.playing());
}

} // namespace
