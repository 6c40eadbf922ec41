/*
 * Checks how a sound with a pitch link climbs in pitch when it is repeated quickly. Each play
 * picks a level from the time since the sound's last play, LevelFunc turns the level into a share
 * from 0 to 1, and that share moves the pitch up from the sound's base. The tests read the
 * resulting pitch from the audio journal and use frames to place plays inside or outside the
 * repeat window.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/services/audio/AudioHitCustom.h"
#include "tests/game/AudioFixtures.h"

namespace {

using game::AudioHitExtras;
using game::AudioSourcesManager;

class AudioStreakTest : public spytest::AudioTest {
protected:
    // Plays the sound and returns the pitch its source got.
    float PlayPitch(const game::IAudioHit& hit) {
        AudioSourcesManager::Play(hit);
        // The pitch is taken from the newest journal entry, so nothing else may play between the
        // call and this read.
        return eng::Audio::instance().journal().back().value;
    }
    // Expected pitch for a sound made with link 0.3: 0.9 at level 0, 1.0 at level 10 where the
    // share is 0.5, and 1.1 at level 100.
    static float PitchAt(int level) { return 0.9f + 0.2f * AudioSourcesManager::LevelFunc(static_cast<float>(level)); }
};

// The values fit 1 - 2^(-level/10): 0.067 at 1, 0.5 at 10, 0.75 at 20. At 100 that would be 0.999,
// yet exactly 1 is expected, so the end of the range is met in full.
TEST_F(AudioStreakTest, LevelFuncEasesOutToOne) {
    EXPECT_FLOAT_EQ(AudioSourcesManager::LevelFunc(0), 0.0f);
    EXPECT_NEAR(AudioSourcesManager::LevelFunc(1), 0.067f, 5e-4f);
    EXPECT_FLOAT_EQ(AudioSourcesManager::LevelFunc(10), 0.5f);
    EXPECT_FLOAT_EQ(AudioSourcesManager::LevelFunc(20), 0.75f);
    EXPECT_EQ(AudioSourcesManager::LevelFunc(100), 1.0f);
}

TEST_F(AudioStreakTest, QuickRepeatsClimbAndAPauseResets) {
    const game::AudioHitInfo coin = Sound("coin", {"short"}, 0.3f);
    frames(30);  // 0.5 s: the first play is later than the window after start
    EXPECT_FLOAT_EQ(PlayPitch(coin), PitchAt(0));
    // Six frames are 0.1 s, inside the window; the 19 frames further down are about 0.32 s and
    // fall outside it.
    frames(6);
    EXPECT_FLOAT_EQ(PlayPitch(coin), PitchAt(1));
    frames(6);
    EXPECT_FLOAT_EQ(PlayPitch(coin), PitchAt(2));
    frames(19);  // a pause longer than the window
    EXPECT_FLOAT_EQ(PlayPitch(coin), PitchAt(0));
    EXPECT_EQ(AudioSourcesManager::PitchStreaks().size(), 1u);
}

TEST_F(AudioStreakTest, AStreakStartingInsideTheFirstWindowBeginsAtLevelOne) {
    // A sound never played before behaves as if its last play was at time zero, so a first play
    // 0.1 s after the start already counts as a repeat.
    frames(6);
    EXPECT_FLOAT_EQ(PlayPitch(Sound("coin", {"short"}, 0.3f)), PitchAt(1));
}

TEST_F(AudioStreakTest, AStreakSoundNeverLoops) {
    game::AudioDisposable handle = AudioSourcesManager::Play(Sound("coin", {"short"}, 0.3f), true);
    EXPECT_TRUE(handle.IsPlaying());
    EXPECT_FALSE(eng::Audio::instance().journal().back().loop);
    // About 0.33 s, longer than the 0.25 s clip even when it is slowed to pitch 0.9.
    frames(20);
    EXPECT_FALSE(handle.IsPlaying());
}

TEST_F(AudioStreakTest, TheStreakStaysWithTheSoundWhenItMovesAndIsSharedThroughItsAsset) {
    frames(60);
    std::vector<game::AudioHitInfo> sounds = {Sound("coin", {"short"}, 0.3f)};
    PlayPitch(sounds[0]);
    // Growing the vector puts the first sound at a new address, so its streak cannot hang on the
    // address. Moving keeps the streak, while the copy below starts at level 0.
    for (int i = 0; i < 64; ++i) sounds.push_back(Sound("filler", {"a"}));  // moves the first sound
    EXPECT_FLOAT_EQ(PlayPitch(sounds[0]), PitchAt(1));
    // A copy is a sound of its own.
    const game::AudioHitInfo copy = sounds[0];
    EXPECT_FLOAT_EQ(PlayPitch(copy), PitchAt(0));

    // Two references linking one asset share its streak.
    auto& asset = eng::Scene::instance().createTemplate("CoinAsset").addComponent<game::AudioHitScriptable>();
    asset.config = Sound("", {"short"}, 0.3f).custom;
    game::AudioHitInfo left, right;
    // The two references are separate sounds, but the streak belongs to the asset, so the play
    // through right continues the one begun through left.
    left.link = right.link = eng::Handle<game::AudioHitScriptable>(asset);
    EXPECT_FLOAT_EQ(PlayPitch(left), PitchAt(0));
    EXPECT_FLOAT_EQ(PlayPitch(right), PitchAt(1));
}

TEST_F(AudioStreakTest, OtherDescriptionsStreakFromTheirOwnBase) {
    frames(60);
    const game::AudioHitCustom fixed(eng::Audio::instance().clip("short"), 1.0f, 1.0f, nullptr,
                                     AudioHitExtras(0.3f, AudioHitExtras::HapticType::None));
    EXPECT_FLOAT_EQ(PlayPitch(fixed), 0.8f);
    // Here the base is 0.8 and the span 0.5, so level 1 gives about 0.8 + 0.5 * 0.067 = 0.834.
    EXPECT_FLOAT_EQ(PlayPitch(fixed), 0.8f + 0.5f * AudioSourcesManager::LevelFunc(1));
}

} // namespace
