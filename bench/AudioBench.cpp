// Cost of sound plays: 10,000 plays of streak sounds with the clock running (sources end and are
// reused, streak levels climb and reset), beside the same plays of sounds without a streak.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "game/services/audio/AudioSourcesManager.h"

namespace {

constexpr int kPlays = 10000;

// Resets the engine, so call it before taking anything from the scene or the audio. Each of the
// eight sounds has two clips of its own: sound 2 gets "clip2" and "clip2b".
std::vector<game::AudioHitInfo> MakeSounds(float pitchLink) {
    eng::Engine::reset();
    // The same seed for both benchmarks, so that they differ in the pitch link alone.
    eng::Random::instance().initState(1);
    auto& audio = eng::Audio::instance();
    audio.addMixer(eng::AudioMixer::create("Main", {"Sfx"}, {}, {}));
    std::vector<game::AudioHitInfo> sounds(8);
    for (size_t i = 0; i < sounds.size(); ++i) {
        const std::string clip = "clip" + std::to_string(i);
        audio.addClip(clip, 0.25f);
        sounds[i].Name = "sound" + std::to_string(i);
        sounds[i].custom.audio = {clip, clip + "b"};
        audio.addClip(clip + "b", 0.3f);
        sounds[i].custom.group = "Main/Sfx";
        sounds[i].custom.extra = game::AudioHitExtras(pitchLink, game::AudioHitExtras::HapticType::None);
    }
    return sounds;
}

void RunPlays(benchmark::State& state, float pitchLink) {
    const std::vector<game::AudioHitInfo> sounds = MakeSounds(pitchLink);
    auto& loop = eng::Loop::instance();
    for (auto _ : state) {
        for (int i = 0; i < kPlays; ++i) {
            // With eight sounds in turn, a sound comes back after eight plays, and at most one
            // frame passes in between.
            benchmark::DoNotOptimize(game::AudioSourcesManager::Play(sounds[static_cast<size_t>(i) % sounds.size()]));
            // One frame per ten plays makes 1,000 frames, about 16.7 s of game time, in an
            // iteration.
            if (i % 10 == 9) loop.step(1.0f / 60.0f);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPlays);
    // Read before the reset below. The engine is not reset between iterations, so the count is the
    // state after all of them.
    state.counters["sources"] = static_cast<double>(game::AudioSourcesManager::DefayltLayer().SourceCount());
    eng::Engine::reset();
}

} // namespace

static void BM_SoundPlaysWithStreaks(benchmark::State& state) { RunPlays(state, 0.3f); }
BENCHMARK(BM_SoundPlaysWithStreaks)->Unit(benchmark::kMillisecond);

static void BM_SoundPlaysWithoutStreaks(benchmark::State& state) { RunPlays(state, 0.0f); }
BENCHMARK(BM_SoundPlaysWithoutStreaks)->Unit(benchmark::kMillisecond);
