/*
 * Resolves a sound's clip and group names against the audio model and draws its random clip,
 * volume and pitch. Lookups happen on first use and are kept, even when nothing was found, so the
 * model must be loaded before the first read, and later changes to the names have no effect.
 */
#include "game/services/audio/AudioHit.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace game {

namespace {

// Hands out streak identities for one engine lifetime.
struct StreakIds : eng::Subsystem {
    uint64_t last = 0;
};

// Half the spread applies to each side: value 1 with random 0.1 gives 0.95 to 1.05.
float Spread(float value, float random) {
    return value * (1.0f + 0.5f * eng::Random::instance().range(-random, random));
}

} // namespace

// Counting up before returning makes the first identity 1, not 0.
uint64_t StreakIdentity::Next() { return ++eng::Engine::get<StreakIds>().last; }

const std::vector<std::shared_ptr<const eng::AudioClip>>& AudioHit::ActualClips() const {
    if (!_actualClips) {
        _actualClips.emplace();
        for (const std::string& name : audio)
            if (!name.empty())
                if (auto clip = eng::Audio::instance().clip(name)) _actualClips->push_back(std::move(clip));
    }
    return *_actualClips;
}

std::shared_ptr<const eng::AudioClip> AudioHit::Clip() const {
    const auto& clips = ActualClips();
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(eng::Random::instance().range(0, static_cast<int32_t>(clips.size())))];
}

float AudioHit::Volume() const { return Spread(volume, randomVolume); }

float AudioHit::Pitch() const { return Spread(pitch, randomPitch); }

std::shared_ptr<const eng::AudioMixerGroup> AudioHit::Group() const {
    // The optional records that the lookup was done, and the pointer inside may still be null, so
    // an unknown group is not searched for again.
    if (!groupCache_) groupCache_ = group.empty() ? nullptr : eng::Audio::instance().group(group);
    return *groupCache_;
}

bool AudioHit::OwnsClip(const eng::AudioClip* clip) const {
    if (!clip) return false;
    const auto& clips = ActualClips();
    return std::any_of(clips.begin(), clips.end(), [clip](const auto& c) { return c.get() == clip; });
}

void AudioHit::ApplyDesignerDefaults() {
    if (_init) return;
    // The added slot is empty, and ActualClips skips it, so the sound still has no clip.
    if (audio.empty()) audio.emplace_back();
    _init = true;
}

} // namespace game
