#pragma once
// The named sound reference that configuration records and components hold: a key, and either a
// link to a shared sound asset ("@Template") or an inline description. Every member forwards to
// the linked asset's record when the link is set, else to the inline one.
#include <string>

#include "engine/scene/Handle.h"
#include "game/services/audio/AudioHitScriptable.h"

namespace game {

class AudioHitInfo : public IAudioHit {
public:
    std::string Name;
    eng::Handle<AudioHitScriptable> link;
    AudioHit custom;

    const AudioHit& Hit() const {
        const AudioHitScriptable* asset = link.get();
        return asset ? asset->config : custom;
    }

    std::shared_ptr<const eng::AudioClip> Clip() const override { return Hit().Clip(); }
    float Volume() const override { return Hit().Volume(); }
    float Pitch() const override { return Hit().Pitch(); }
    std::shared_ptr<const eng::AudioMixerGroup> Group() const override { return Hit().Group(); }
    const AudioHitExtras* Extra() const override { return Hit().Extra(); }
    bool OwnsClip(const eng::AudioClip* clip) const override { return Hit().OwnsClip(clip); }
    uint64_t StreakId() const override { return Hit().StreakId(); }

    template <class V>
    void describe(V& v) {
        v("Name", Name);
        v("link", link);
        v("custom", custom);
    }
};

} // namespace game
