// The sound system's default designer data: every sound and the music player's clips, groups and
// snapshots exist in the audio model, the templates work, and bad names are refused with their
// file, record and field.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "engine/data/Assets.h"
#include "engine/data/DataError.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Scene.h"
#include "game/services/audio/AudioDefaults.h"
#include "game/services/audio/AudioSourcesManager.h"
#include "game/services/audio/MusicPlayer.h"
#include "game/services/haptics/HapticFeedback.h"
#include "support/EngineTest.h"

namespace {

using game::AudioDefaults;

class AudioDefaultDataTest : public spytest::EngineTest {};

TEST_F(AudioDefaultDataTest, TheSoundListCoversTheGamesKeysWithKnownClips) {
    // The sounds name clips and groups of the audio model, so the model is loaded before the list.
    AudioDefaults::Load();
    const std::vector<game::AudioHitInfo> sounds = AudioDefaults::LoadSounds();
    for (const char* key : {"audioHit", "audioDeath", "audioShot", "audioBreak", "audioCollect", "_buttonClick",
                            "audioStamp", "audioShowItem", "zeroMissionAudioStartNarrative", "audioOnPageOpen"}) {
        SCOPED_TRACE(key);
        const game::AudioHitInfo* sound = game::AudioSourcesManager::GetByKey(sounds, key);
        // An assertion, because the next lines dereference the pointer.
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(sound->Hit().HasClips());
        EXPECT_NE(sound->Group(), nullptr);
    }
    // The click links the shared asset.
    EXPECT_TRUE(game::AudioSourcesManager::GetByKey(sounds, "_buttonClick")->link);
    // GetByKey logs a warning for a key it cannot find, so a clean log also confirms the lookups
    // above.
    EXPECT_EQ(log->count(eng::LogLevel::Warning), 0u);
}

TEST_F(AudioDefaultDataTest, TheMusicAndHapticsTemplatesRun) {
    AudioDefaults::Load();
    // The platform is chosen before anything triggers, so that the haptic at the end is recorded
    // under android().
    eng::Haptics::instance().setPlatform(eng::HapticPlatform::Android);
    // The templates are instantiated while the scene loads, and the player and the haptics object
    // are then reached through their static accessors.
    eng::Scene::instance().load([] {
        eng::instantiate(*eng::Assets::instance().findTemplate(AudioDefaults::kMusicTemplate));
        eng::instantiate(*eng::Assets::instance().findTemplate(AudioDefaults::kHapticsTemplate));
    });
    game::MusicPlayer* music = game::MusicPlayer::instanceLast();
    ASSERT_NE(music, nullptr);
    for (const char* key : {"GamePassive", "GameActive", "Zero", "Lobby", "GameSlowMo"})
        EXPECT_NE(music->GetOption(key), nullptr) << key;
    EXPECT_EQ(music->AmbientLoops().size(), 1u);

    music->StartGameMusic(false);
    music->StartSnapshot("GamePassive", 2.5f, 90.0f);
    // No frame runs between the two calls, so the mixer must name the new snapshot as soon as
    // StartSnapshot returns.
    EXPECT_EQ(eng::Audio::instance().mixer("Main")->currentSnapshot()->name(), "GamePassive");
    EXPECT_TRUE(music->BattlePlaying().IsPlaying());

    ASSERT_NE(game::HapticFeedback::Instance(), nullptr);
    game::HapticFeedback::Instance()->Trigger(game::HapticFeedbackType::ImpactMedium);
    // One trigger gives exactly one performed entry; a medium impact appears there as 0.
    EXPECT_EQ(eng::Haptics::instance().android().performed, std::vector<int32_t>{0});
}

// Runs the loaders against a damaged copy of the data. A test calls Change first, which also
// redirects the data path, and then ExpectRefused, which checks where the error points.
class AudioBadDataTest : public spytest::EngineTest {
protected:
    // A copy of the default services data with one file's JSON changed.
    void Change(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
        const std::filesystem::path root = dir / "data";
        std::filesystem::create_directories(root / "services");
        // The names are paths below the data root, and copy_file does not create directories,
        // hence the services directory above. All three files are copied afresh on every call, so
        // a second Change starts from the defaults again and drops the edit of the first.
        for (const char* name : {AudioDefaults::kAudio, AudioDefaults::kTemplates, AudioDefaults::kSounds})
            std::filesystem::copy_file(std::filesystem::path(SPY_DATA_DIR) / name, root / name,
                                       std::filesystem::copy_options::overwrite_existing);
        // The input stream is a temporary that closes at the end of this statement, before the
        // same file is opened for writing.
        nlohmann::json j = nlohmann::json::parse(std::ifstream(root / file));
        edit(j);
        // This temporary stream is flushed and closed here too, so the loaders later read the
        // complete edited file.
        std::ofstream(root / file) << j.dump();
        eng::Paths::setDataPath(root.string());
    }
    void ExpectRefused(const std::string& file, const std::string& record, const std::string& field) {
        // Both loaders share one try block because the bad name may sit in the model, the
        // templates or the sound list. An exception of another type is not caught here and fails
        // the test through gtest.
        try {
            AudioDefaults::Load();
            AudioDefaults::LoadSounds();
            // Reached when neither loader threw, which means the damaged data got through.
            ADD_FAILURE() << "accepted";
        } catch (const eng::DataError& e) {
            EXPECT_EQ(e.file(), file);
            EXPECT_EQ(e.record(), record);
            EXPECT_EQ(e.field(), field);
        }
    }
};

TEST_F(AudioBadDataTest, AnUnknownClipInTheSoundList) {
    // The first sound is audioHit, and its second clip is replaced, so the reported path carries
    // the zero-based index 1.
    Change(AudioDefaults::kSounds, [](nlohmann::json& j) { j["sounds"][0]["custom"]["audio"][1] = "hit_99"; });
    ExpectRefused(AudioDefaults::kSounds, "audioHit", "custom.audio[1]");
}

TEST_F(AudioBadDataTest, ATwiceListedKey) {
    // The second sound takes the first one's name. The error names the record by the repeated key,
    // not by its position in the list.
    Change(AudioDefaults::kSounds, [](nlohmann::json& j) { j["sounds"][1]["Name"] = "audioHit"; });
    ExpectRefused(AudioDefaults::kSounds, "audioHit", "Name");
}

TEST_F(AudioBadDataTest, AnUnknownGroupInTheMusicPlayer) {
    Change(AudioDefaults::kTemplates, [](nlohmann::json& j) {
        // The path in the error starts below "fields": it names the component's field, not the way
        // through templates and components.
        j["templates"][1]["components"][0]["fields"]["battleSlow"]["custom"]["group"] = "Main/Radio";
    });
    ExpectRefused(AudioDefaults::kTemplates, "MusicPlayer", "battleSlow.custom.group");
}

TEST_F(AudioBadDataTest, AnUnknownSnapshotInAMusicOption) {
    Change(AudioDefaults::kTemplates, [](nlohmann::json& j) {
        j["templates"][1]["components"][0]["fields"]["options"][2]["snapshotOnExit"] = "Main/Silence";
    });
    ExpectRefused(AudioDefaults::kTemplates, "MusicPlayer", "options[2].snapshotOnExit");
}

TEST_F(AudioBadDataTest, ANonPositiveClipLength) {
    // Clips are an object from name to length, so the record is the clip's own name, and "length"
    // stands for the number itself, not for a key in the file.
    Change(AudioDefaults::kAudio, [](nlohmann::json& j) { j["clips"]["hit_01"] = -1; });
    ExpectRefused(AudioDefaults::kAudio, "hit_01", "length");
}

} // namespace
