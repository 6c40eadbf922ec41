/*
 * Answers the sound interface straight from stored values, without the name lookups and random
 * draws of AudioHit, so repeated reads give the same clip, volume and pitch.
 */
#pragma once
// A fixed sound made at run time: the five members are set once and never change.
#include <optional>

#include "game/services/audio/IAudioHit.h"

namespace game {

class AudioHitCustom : public IAudioHit {
public:
    // Nothing is checked or replaced here: a null clip or group comes back as null from its
    // getter.
    AudioHitCustom(std::shared_ptr<const eng::AudioClip> clip, float volume, float pitch,
                   std::shared_ptr<const eng::AudioMixerGroup> group, std::optional<AudioHitExtras> extras)
        : clip_(std::move(clip)), volume_(volume), pitch_(pitch), group_(std::move(group)), extras_(extras) {}

    std::shared_ptr<const eng::AudioClip> Clip() const override { return clip_; }
    float Volume() const override { return volume_; }
    float Pitch() const override { return pitch_; }
    std::shared_ptr<const eng::AudioMixerGroup> Group() const override { return group_; }
    // The pointer leads into this object, so it must not outlive it; null means the sound was made
    // without extras.
    const AudioHitExtras* Extra() const override { return extras_ ? &*extras_ : nullptr; }
    uint64_t StreakId() const override { return streakId_.Value(); }

private:
    std::shared_ptr<const eng::AudioClip> clip_;
    float volume_;
    float pitch_;
    std::shared_ptr<const eng::AudioMixerGroup> group_;
    std::optional<AudioHitExtras> extras_;
    StreakIdentity streakId_;
};

} // namespace game
