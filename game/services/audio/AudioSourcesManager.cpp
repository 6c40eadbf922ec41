/*
 * Routes each play request to the default layer, adding haptics, delays, key lookup and rising
 * pitch on the way. Play is the hub: a sound with a pitch link is diverted to PlayAutoPitched,
 * which works out the streak level and calls Play again with a fixed-pitch description. The layer,
 * the streaks and the sound list live together in one engine subsystem, so they share its
 * lifetime.
 */
#include "game/services/audio/AudioSourcesManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Numeric.h"
#include "engine/tasks/Tasks.h"
#include "game/services/audio/AudioHitCustom.h"
#include "game/services/audio/KeyLookup.h"
#include "game/services/haptics/HapticFeedback.h"
#include "game/ui/IScreenSounds.h"

namespace game {

namespace {

// The screens' sounds played through the manager, by key in the game's sound list.
class ScreenSounds final : public IScreenSounds {
public:
    void PlayOnce(const std::string& soundKey) override { AudioSourcesManager::PlayByKey(AudioSourcesManager::Sounds(), soundKey); }
};

struct AudioSourcesState : eng::Subsystem {
    AudioLayer layer{"default"};
    std::unordered_map<uint64_t, AudioSourcesManager::Streak> streaks;
    std::vector<AudioHitInfo> sounds;
    // Registered weakly: it stops serving when the engine drops this state.
    std::shared_ptr<ScreenSounds> screenSounds;
};

AudioSourcesState& State() { return eng::Engine::get<AudioSourcesState>(); }

// The sound is taken by value so that the coroutine owns it; the pointer passed to Play after the
// wait would dangle if this were a reference to the caller's object.
eng::Task<void> PlayAfter(AudioHitInfo hit, int ms, bool loop) {
    co_await eng::delayMs(ms);
    AudioSourcesManager::Play(&hit, loop);
}

} // namespace

AudioLayer& AudioSourcesManager::DefayltLayer() { return State().layer; }

std::unordered_map<uint64_t, AudioSourcesManager::Streak>& AudioSourcesManager::PitchStreaks() {
    return State().streaks;
}

AudioDisposable AudioSourcesManager::Play(const IAudioHit* hit, bool loop) {
    if (!hit) return {};
    const AudioHitExtras* extra = hit->Extra();
    // This branch comes before the haptic on purpose. The streak path returns here with the same
    // haptic and no pitch link, so the pulse fires once per play, not twice.
    if (extra && extra->PitchLink > 0.0f) return PlayAutoPitched(hit);
    // Convert subtracts one, so ImpactLight (1) becomes 0. None would become -1 and has to be kept
    // out here.
    if (extra && extra->Haptic != AudioHitExtras::HapticType::None)
        if (HapticFeedback* haptics = HapticFeedback::Instance()) haptics->Trigger(Convert(extra->Haptic));
    return DefayltLayer().Play(*hit, loop);
}

void AudioSourcesManager::PlayWithDelay(AudioHitInfo hit, float timeout, bool loop) {
    // Seconds become whole milliseconds with the fraction cut off: 0.25 gives 250.
    eng::spawn(PlayAfter(std::move(hit), eng::truncToInt32(static_cast<double>(timeout) * 1000.0), loop));
}

AudioDisposable AudioSourcesManager::PlayByKey(const std::vector<AudioHitInfo>& list, std::string_view key, bool loop) {
    const AudioHitInfo* hit = GetByKey(list, key);
    return hit ? Play(hit, loop) : AudioDisposable();
}

const AudioHitInfo* AudioSourcesManager::GetByKey(const std::vector<AudioHitInfo>& list, std::string_view key) {
    // The result points into the caller's list, so it is good only while that list stays
    // unchanged.
    const AudioHitInfo* found = FindByKey(list, key, &AudioHitInfo::Name);
    if (!found) eng::Log::warning("Can't found Sound by key: \"" + std::string(key) + "\"!");
    return found;
}

void AudioSourcesManager::UseSounds(std::vector<AudioHitInfo> sounds) {
    AudioSourcesState& state = State();
    state.sounds = std::move(sounds);
    if (!state.screenSounds) state.screenSounds = std::make_shared<ScreenSounds>();
    IScreenSounds::Register(state.screenSounds);
}

const std::vector<AudioHitInfo>& AudioSourcesManager::Sounds() { return State().sounds; }

AudioDisposable AudioSourcesManager::PlayAutoPitched(const IAudioHit* hit) {
    // Unwraps a named reference to the record it resolves to, because AudioHitInfo is not itself
    // an AudioHit and would miss the pitch range read below.
    if (const auto* info = dynamic_cast<const AudioHitInfo*>(hit)) hit = &info->Hit();
    if (!hit) return {};
    float base = 0.8f;
    float span = 0.5f;
    if (const auto* record = dynamic_cast<const AudioHit*>(hit)) {
        // The streak climbs from the bottom of the random range towards its top. With pitch 1.0
        // and randomPitch 0.2, base is 0.8 and span 0.4, so level 0 plays at 0.8 and level 10 at
        // 1.0.
        base = record->pitch - record->randomPitch;
        span = 2.0f * record->randomPitch;
    }
    const AudioHitExtras* extra = hit->Extra();
    if (!extra || extra->PitchLink <= 0.0f) return {};
    const float now = eng::Time::time();
    const uint64_t key = hit->StreakId();
    auto [it, added] = PitchStreaks().try_emplace(key, Streak{key, 0.0f, 0});
    Streak& streak = it->second;
    // The gap is measured from the previous play, not from the start of the streak. With a
    // PitchLink of 0.5, plays at 10.0, 10.3 and 10.9 seconds get levels 0, 1 and 0.
    streak.Level = now - streak.Timestamp < extra->PitchLink ? streak.Level + 1 : 0;
    streak.Timestamp = now;
    const AudioHitCustom played(hit->Clip(), hit->Volume(), base + span * LevelFunc(static_cast<float>(streak.Level)),
                                hit->Group(), extra->WithoutPitch());
    // The description's extras have no pitch link, so this call goes on to the layer instead of
    // coming back here.
    return Play(&played, false);
}

// Each ten levels halve the distance left to 1: level 0 gives 0, 10 gives 0.5 and 20 gives 0.75.
float AudioSourcesManager::LevelFunc(float level) {
    if (level == 100.0f) return 1.0f;
    return 1.0f - std::pow(2.0f, -level / 10.0f);
}

} // namespace game
