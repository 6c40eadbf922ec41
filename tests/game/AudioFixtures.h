/*
 * Gives sound tests a small audio model built in code instead of designer data, with lengths short
 * enough to run out within a few frames. Tests make a sound with Sound, play it through
 * AudioSourcesManager, and then look at the default layer or the engine's playing count. The layer
 * and the audio model are shared state, which SetUp prepares on top of the engine's own setup.
 */
#pragma once
// A small audio model (clips, one mixer) and helpers that make sounds, for the sound tests.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/services/audio/AudioSourcesManager.h"
#include "support/EngineTest.h"

namespace spytest {

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the random clip choice and the pitch and volume spread repeat from
        // run to run.
        eng::Random::instance().initState(7);
        auto& audio = eng::Audio::instance();
        for (const char* name : {"a", "b", "c"}) audio.addClip(name, 1.0f);
        audio.addClip("short", 0.25f);
        audio.addClip("music", 30.0f);
        audio.addClip("theme", 30.0f);
        audio.addMixer(eng::AudioMixer::create("Main", {"Sfx", "Music"}, {"Calm", "Combat", "Lobby", "Slow"},
                                               {"SfxVolume"}));
    }

    static game::AudioHitInfo Sound(std::string name, std::vector<std::string> clips, float pitchLink = 0.0f,
                                    game::AudioHitExtras::HapticType haptic = game::AudioHitExtras::HapticType::None) {
        game::AudioHitInfo info;
        info.Name = std::move(name);
        // Set by hand because this record does not pass through the field reader, which leaves
        // _init true after a read.
        info.custom._init = true;
        info.custom.audio = std::move(clips);
        info.custom.group = "Main/Sfx";
        info.custom.extra = game::AudioHitExtras(pitchLink, haptic);
        return info;
    }

    static game::AudioLayer& Layer() { return game::AudioSourcesManager::DefayltLayer(); }
    // The playing source of a sound, or none.
    static eng::AudioSource* PlayingSource(const game::IAudioHit& hit) {
        game::AudioLayer::SourceInfo* info = Layer().FindSourceByClip(hit);
        return info ? info->Source.get() : nullptr;
    }
    // Counts playing sources of the whole audio engine, not just those of the default layer.
    static size_t Playing() { return eng::Audio::instance().playingCount(); }
};

} // namespace spytest
