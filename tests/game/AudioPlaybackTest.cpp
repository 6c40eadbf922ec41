/*
 * Follows a sound from the call to Play to its end: the layer takes a free source or adds one,
 * sets it up and returns a handle that can stop this one play. Sources are pooled and reused, so
 * the tests check that handles, lookups by clip and delayed plays still refer to the right sound
 * after a source changes hands. They run on the small model of AudioTest and move time forward
 * with frames.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/data/FieldReader.h"

#include "engine/scene/Scene.h"
#include "tests/game/AudioFixtures.h"

namespace {

using game::AudioDisposable;
using game::AudioSourcesManager;

class AudioPlaybackTest : public spytest::AudioTest {};

TEST_F(AudioPlaybackTest, APlaySetsTheSourceAndItsHandleStopsIt) {
    const game::AudioHitInfo hit = Sound("hit", {"a"});
    AudioDisposable handle = AudioSourcesManager::Play(hit, true);
    ASSERT_TRUE(handle);
    eng::AudioSource* source = PlayingSource(hit);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip->name, "a");
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->outputAudioMixerGroup->name, "Sfx");
    // pitch and volume 1 with a spread of 0.1: within +-5 %
    EXPECT_NEAR(source->pitch, 1.0f, 0.05f + 1e-6f);
    EXPECT_NEAR(source->volume, 1.0f, 0.05f + 1e-6f);
    EXPECT_EQ(source->object().name(), "[source a]");
    EXPECT_EQ(source->object().parent()->name(), "[sound layer default]");

    // 120 frames of 0.1 s make 12 s, far beyond the 1 s clip, so the source can be playing only
    // because it loops.
    frames(120, 0.1f);
    EXPECT_TRUE(handle.IsPlaying());
    handle.Dispose();
    EXPECT_FALSE(source->isPlaying());
    // Stopping also takes the clip off the source, while the source itself stays in the pool and
    // the pointer remains usable.
    EXPECT_EQ(source->clip, nullptr);
    handle.Dispose();  // again: nothing
}

TEST_F(AudioPlaybackTest, OverlappingPlaysTakeTwoSourcesAndStopSeparately) {
    const game::AudioHitInfo hit = Sound("hit", {"a"});
    AudioDisposable first = AudioSourcesManager::Play(hit);
    AudioDisposable second = AudioSourcesManager::Play(hit);
    EXPECT_EQ(Layer().SourceCount(), 2u);
    first.Dispose();
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(Playing(), 1u);
    // The freed source is reused, the pool does not grow.
    AudioSourcesManager::Play(hit);
    // The third play fits into the source that first gave back, so the count stays at two.
    EXPECT_EQ(Layer().SourceCount(), 2u);
}

TEST_F(AudioPlaybackTest, AStaleHandleLeavesANewPlayOnItsSourceAlone) {
    // With "a" the new play has the same clip as the old one, so comparing clips could not tell
    // them apart; with "b" the clip differs.
    for (const char* nextClip : {"a", "b"}) {
        SCOPED_TRACE(nextClip);
        SetUp();
        AudioDisposable old = AudioSourcesManager::Play(Sound("hit", {"a"}));
        // 1.2 s is enough for the 1 s clip even at the lowest pitch of the spread, 0.95, where it
        // would take about 1.05 s.
        frames(12, 0.1f);  // "a" ended
        ASSERT_FALSE(old.IsPlaying());
        AudioDisposable fresh = AudioSourcesManager::Play(Sound("next", {nextClip}));
        // One source means the new play sits where the old one was, which is the situation this
        // test needs.
        ASSERT_EQ(Layer().SourceCount(), 1u);
        old.Dispose();
        EXPECT_TRUE(fresh.IsPlaying());
    }
}

TEST_F(AudioPlaybackTest, ASoundOfSeveralClipsIsFoundWhicheverClipPlays) {
    const game::AudioHitInfo hit = Sound("steps", {"a", "", "b", "c"});
    // The empty name is dropped from the four entries, leaving three clips to choose from.
    EXPECT_EQ(hit.Hit().ActualClips().size(), 3u);
    for (int i = 0; i < 12; ++i) {
        // The returned handle is thrown away and the sound keeps playing; dropping a handle does
        // not stop it. Twelve rounds give the random choice a chance to hit different clips.
        AudioSourcesManager::Play(hit);
        EXPECT_TRUE(Layer().CheckPlaying(hit));
        Layer().Stop(hit);
        EXPECT_FALSE(Layer().CheckPlaying(hit));
    }
    EXPECT_FALSE(Layer().CheckPlaying(Sound("other", {"short"})));
}

TEST_F(AudioPlaybackTest, AbsentAndCliplessSounds) {
    EXPECT_FALSE(AudioSourcesManager::Play(nullptr));
    EXPECT_EQ(Layer().SourceCount(), 0u);

    // A sound without clips takes a source, named without a clip, that never starts.
    AudioDisposable handle = AudioSourcesManager::Play(Sound("empty", {""}));
    // A handle is true once a source was taken, even when nothing can be heard; IsPlaying is the
    // question to ask about sound.
    EXPECT_TRUE(handle);
    ASSERT_EQ(Layer().SourceCount(), 1u);
    EXPECT_EQ(Playing(), 0u);
    EXPECT_NE(eng::Scene::instance().rootObjects().front()->child(0).name().find("[source ]"), std::string::npos);
}

TEST_F(AudioPlaybackTest, KeysPickTheFirstOnEmptyAndWarnOnMissing) {
    const std::vector<game::AudioHitInfo> list = {Sound("one", {"a"}), Sound("two", {"b"})};
    EXPECT_EQ(AudioSourcesManager::GetByKey(list, "")->Name, "one");
    EXPECT_EQ(AudioSourcesManager::GetByKey(list, "two")->Name, "two");
    // Keys are compared with case, so "Two" misses "two".
    EXPECT_EQ(AudioSourcesManager::GetByKey(list, "Two"), nullptr);
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "Can't found Sound by key: \"Two\"!"), 1u);

    // An empty key stands for the first sound, and an empty list has none, so this warns like a
    // missing key.
    EXPECT_EQ(AudioSourcesManager::GetByKey({}, ""), nullptr);
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "Can't found Sound by key: \"\"!"), 1u);

    EXPECT_FALSE(AudioSourcesManager::PlayByKey(list, "three"));
    EXPECT_EQ(Layer().SourceCount(), 0u);
    EXPECT_TRUE(AudioSourcesManager::PlayByKey(list, "two").IsPlaying());
}

TEST_F(AudioPlaybackTest, ADelayedPlayOutlivesTheCallersSound) {
    {
        const game::AudioHitInfo narration = Sound("narration", {"b"});
        // The sound is destroyed at the closing brace, long before it is due, so the delayed play
        // cannot rely on the caller's object.
        AudioSourcesManager::PlayWithDelay(narration, 1.0f);
    }
    // At 60 frames a second, 59 frames are about 0.98 s, just short of the delay, and two more
    // pass it.
    frames(59);
    EXPECT_EQ(Playing(), 0u);
    frames(2);
    EXPECT_EQ(Playing(), 1u);
}

TEST_F(AudioPlaybackTest, ADestroyedLayerObjectIsMadeAgain) {
    AudioSourcesManager::Play(Sound("hit", {"a"}));
    // The sources go away with the layer's object. The next play has to notice this and build both
    // again, which leaves one source and not two.
    eng::destroyImmediate(Layer().LayerObject());
    AudioDisposable handle = AudioSourcesManager::Play(Sound("hit", {"b"}));
    EXPECT_TRUE(handle.IsPlaying());
    EXPECT_EQ(Layer().SourceCount(), 1u);
}

TEST_F(AudioPlaybackTest, DesignerDefaultsFillARecordWithoutLosingWhatItGives) {
    struct Case {
        const char* json;
        std::vector<std::string> audio;
        float volume;
    };
    // Given values survive and absent ones are filled: {} gets a clip list with one empty name and
    // volume 1. A record that already says it is initialised keeps its empty clip list.
    for (const Case& c : {Case{R"({"audio": ["a"], "volume": 0.5})", {"a"}, 0.5f}, Case{R"({})", {""}, 1.0f},
                          Case{R"({"_init": true})", {}, 1.0f}}) {
        SCOPED_TRACE(c.json);
        game::AudioHit hit;
        eng::ReadContext ctx{"sounds.json", "hit", {}};
        eng::FieldReader(nlohmann::json::parse(c.json), ctx).readAll(hit);
        EXPECT_TRUE(hit._init);
        EXPECT_EQ(hit.audio, c.audio);
        EXPECT_FLOAT_EQ(hit.volume, c.volume);
        EXPECT_FLOAT_EQ(hit.randomPitch, 0.1f);
    }
}

} // namespace
