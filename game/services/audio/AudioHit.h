#pragma once
// A sound as designers describe it: clip names (empty slots allowed), mixer group ("Mixer/Group"),
// volume and pitch with their random spread, and extras. Every read of Clip draws a random clip,
// every read of Volume and Pitch a random factor from the shared random source.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/data/FieldReader.h"
#include "game/services/audio/IAudioHit.h"

namespace game {

class AudioHit : public IAudioHit {
public:
    using Extras = AudioHitExtras;

    bool _init = false;
    std::string group;
    std::vector<std::string> audio;
    float volume = 1.0f;
    float pitch = 1.0f;
    float randomVolume = 0.1f;
    float randomPitch = 0.1f;
    Extras extra;

    // The clips of the non-empty slots that name a known clip, in order; built on first use and
    // kept for the life of the record.
    const std::vector<std::shared_ptr<const eng::AudioClip>>& ActualClips() const;
    bool HasClips() const { return !ActualClips().empty(); }

    std::shared_ptr<const eng::AudioClip> Clip() const override;
    float Volume() const override;
    float Pitch() const override;
    std::shared_ptr<const eng::AudioMixerGroup> Group() const override;
    const Extras* Extra() const override { return &extra; }
    bool OwnsClip(const eng::AudioClip* clip) const override;
    uint64_t StreakId() const override { return streakId_.Value(); }

    template <class V>
    void describe(V& v) {
        v("_init", _init);
        v("group", group);
        v("audio", audio);
        v("volume", volume);
        v("pitch", pitch);
        v("randomVolume", randomVolume);
        v("randomPitch", randomPitch);
        v("extra", extra);
        // The reader has filled the fields by now.
        if constexpr (std::is_same_v<V, eng::FieldReader>) ApplyDesignerDefaults();
    }

private:
    // A record loaded before its designer defaults were applied gets them; values it gives stay.
    void ApplyDesignerDefaults();

    mutable std::optional<std::vector<std::shared_ptr<const eng::AudioClip>>> _actualClips;
    mutable std::optional<std::shared_ptr<const eng::AudioMixerGroup>> groupCache_;
    StreakIdentity streakId_;
};

} // namespace game
