/*
 * Tests the audio model by its state and its journal, with no sound needed. Clips and mixers are
 * declared to Audio by name, sources play them while frames() moves time on, and each test reads
 * positions, flags or journal entries. The last test covers the haptic bridges as they answer on a
 * desktop.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Loop.h"
#include "engine/data/DataError.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using eng::Audio;
using eng::AudioJournalEntry;
using eng::AudioSource;

class AudioModelTest : public spytest::EngineTest {
protected:
    // Registers the clip before looking it up by name, then leaves the new source stopped, so a
    // test can still change it before play().
    AudioSource& source(float length, float pitch = 1.0f, bool loop = false) {
        Audio::instance().addClip("clip", length);
        auto& s = eng::createObject("voice").addComponent<AudioSource>();
        s.clip = Audio::instance().clip("clip");
        s.pitch = pitch;
        s.loop = loop;
        return s;
    }
};

// A 1 s clip needs 1 / (|pitch| * 0.1) frames: 10 at pitch 1, 5 at 2 or -2, and 20 at 0.5. A time
// scale of 0 changes nothing, because sources follow unscaled time.
TEST_F(AudioModelTest, PositionAdvancesWithUnscaledTimeTimesPitch) {
    struct Case {
        float pitch;
        float timeScale;
        int framesToEnd;  // frames of 0.1 s until a 1 s clip has ended
    };
    for (Case c : {Case{1.0f, 1.0f, 10}, Case{2.0f, 1.0f, 5}, Case{-2.0f, 1.0f, 5}, Case{0.5f, 1.0f, 20},
                   Case{1.0f, 0.0f, 10}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " scale " << c.timeScale);
        SetUp();
        eng::Time::setTimeScale(c.timeScale);
        AudioSource& s = source(1.0f, c.pitch);
        s.play();
        frames(c.framesToEnd - 1, 0.1f);
        EXPECT_TRUE(s.isPlaying());
        // One frame before the end at pitch -2, this is 0.1 * 4 * 2 = 0.8: a negative pitch still
        // counts upwards.
        EXPECT_NEAR(s.time(), 0.1f * static_cast<float>(c.framesToEnd - 1) * std::fabs(c.pitch), 1e-4f);
        frames(1, 0.1f);
        EXPECT_FALSE(s.isPlaying());
        EXPECT_EQ(Audio::instance().journal().back().kind, AudioJournalEntry::Kind::End);
    }
}

// After 25 frames of 0.1 s the source has played 2.5 s, and two full turns of the 1 s clip leave
// it at 0.5.
TEST_F(AudioModelTest, LoopWrapsAndStopOrDisableEndsIt) {
    AudioSource& s = source(1.0f, 1.0f, true);
    s.play();
    frames(25, 0.1f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.5f, 1e-4f);
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.setEnabled(true);
    // Disabling has ended the sound, so play() is needed again to give stop() something to end and
    // record.
    s.play();
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(Audio::instance().journal().back().kind, AudioJournalEntry::Kind::Stop);
}

// A play() that cannot start leaves no trace: neither the missing clip nor the disabled source
// adds a journal entry.
TEST_F(AudioModelTest, PlayWithoutClipOrOnADisabledSourceDoesNothing) {
    AudioSource& s = source(1.0f);
    s.clip = nullptr;
    s.play();
    EXPECT_FALSE(s.isPlaying());
    s.clip = Audio::instance().clip("clip");
    s.setEnabled(false);
    s.play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(Audio::instance().journal().empty());
}

// For a Play entry, value holds the pitch. The group path "Main/Sfx" is recorded as separate mixer
// and group names, and three frames of 0.1 s give the time 0.3.
TEST_F(AudioModelTest, PlaysAreJournalledWithWhatWasSet) {
    Audio::instance().load(nlohmann::json::parse(R"({"clips": {"hit": 0.5}, "mixers": {"Main": {"groups": ["Sfx"]}}})"),
                           "audio.json");
    auto& s = eng::createObject("voice").addComponent<AudioSource>();
    s.clip = Audio::instance().clip("hit");
    s.pitch = 1.25f;
    s.volume = 0.75f;
    s.outputAudioMixerGroup = Audio::instance().group("Main/Sfx");
    frames(3, 0.1f);
    s.play();
    ASSERT_EQ(Audio::instance().journal().size(), 1u);
    const AudioJournalEntry& e = Audio::instance().journal().front();
    EXPECT_EQ(e.kind, AudioJournalEntry::Kind::Play);
    EXPECT_EQ(e.name, "hit");
    EXPECT_EQ(e.mixer, "Main");
    EXPECT_EQ(e.group, "Sfx");
    EXPECT_FLOAT_EQ(e.value, 1.25f);
    EXPECT_FLOAT_EQ(e.volume, 0.75f);
    EXPECT_NEAR(e.unscaledTime, 0.3f, 1e-5f);
    EXPECT_EQ(Audio::instance().playingCount(), 1u);
}

// The target snapshot counts as current as soon as the transition starts. Begun at 1.0 s and
// lasting 2.0 s, it ends at 3.0.
TEST_F(AudioModelTest, SnapshotsAndExposedParametersAreRecordedWithTheirTimes) {
    Audio::instance().load(nlohmann::json::parse(
                               R"({"mixers": {"Main": {"snapshots": ["Calm", "Combat"], "exposed": ["SfxVolume"]}}})"),
                           "audio.json");
    auto mixer = Audio::instance().mixer("Main");
    frames(10, 0.1f);
    Audio::instance().snapshot("Main/Combat")->transitionTo(2.0f);
    EXPECT_EQ(mixer->currentSnapshot()->name(), "Combat");
    EXPECT_NEAR(mixer->transitionEndTime(), 3.0f, 1e-5f);
    EXPECT_TRUE(mixer->setFloat("SfxVolume", -80.0f));
    // A parameter that is not exposed is refused by the return value alone and is not journalled,
    // so the journal below holds just two entries.
    EXPECT_FALSE(mixer->setFloat("Nope", 1.0f));
    EXPECT_EQ(mixer->getFloat("SfxVolume"), -80.0f);
    EXPECT_FALSE(mixer->getFloat("Nope"));

    const auto& j = Audio::instance().journal();
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0].kind, AudioJournalEntry::Kind::Snapshot);
    EXPECT_EQ(j[0].name, "Combat");
    EXPECT_FLOAT_EQ(j[0].value, 2.0f);
    EXPECT_NEAR(j[0].time, 1.0f, 1e-5f);
    EXPECT_EQ(j[1].kind, AudioJournalEntry::Kind::Parameter);
    EXPECT_FLOAT_EQ(j[1].value, -80.0f);
    EXPECT_FALSE(Audio::instance().snapshot("Main/Lobby"));
    EXPECT_FALSE(Audio::instance().group("Other/Sfx"));
}

// Faults inside a clip or mixer are filed under its name. An unknown top-level key belongs to no
// record, so the file name stands in as the record.
TEST_F(AudioModelTest, LoadRefusesBadEntriesNamingFileRecordAndField) {
    struct Case {
        const char* json;
        const char* record;
        const char* field;
    };
    for (Case c : {Case{R"({"clips": {"a": 0}})", "a", "length"}, Case{R"({"clips": {"a": "x"}})", "a", "length"},
                   Case{R"({"mixers": {"M": {"groups": ["G", "G"]}}})", "M", "groups"},
                   Case{R"({"mixers": {"M": {"snapshot": []}}})", "M", "snapshot"},
                   Case{R"({"mixers": {"M": {"exposed": [1]}}})", "M", "exposed"},
                   Case{R"({"sounds": {}})", "audio.json", "sounds"}}) {
        SCOPED_TRACE(c.json);
        try {
            Audio::instance().load(nlohmann::json::parse(c.json), "audio.json");
            ADD_FAILURE() << "accepted";
        } catch (const eng::DataError& e) {
            EXPECT_EQ(e.file(), "audio.json");
            EXPECT_EQ(e.record(), c.record);
            EXPECT_EQ(e.field(), c.field);
        }
    }
}

// Five entries beyond the limit push out the oldest five, "0" to "4", so "5" is now at the front.
TEST_F(AudioModelTest, JournalKeepsTheNewestEntries) {
    for (size_t i = 0; i < Audio::kJournalLimit + 5; ++i)
        Audio::instance().record({AudioJournalEntry::Kind::Play, 0, 0, std::to_string(i), {}, {}});
    EXPECT_EQ(Audio::instance().journal().size(), Audio::kJournalLimit);
    EXPECT_EQ(Audio::instance().journal().front().name, "5");
}

// The three numbers equal Android's HapticFeedbackConstants values, and they are answered even
// though the platform is Desktop.
TEST_F(AudioModelTest, HapticBridgesRecordAndStartOffThePhone) {
    auto& haptics = eng::Haptics::instance();
    EXPECT_EQ(haptics.platform(), eng::HapticPlatform::Desktop);
    EXPECT_EQ(haptics.android().constant("LONG_PRESS"), 0);
    EXPECT_EQ(haptics.android().constant("VIRTUAL_KEY"), 1);
    EXPECT_EQ(haptics.android().constant("KEYBOARD_TAP"), 3);
    EXPECT_FALSE(haptics.android().constant("CONFIRM"));
    EXPECT_FALSE(haptics.ios().isSupported());
}

} // namespace
