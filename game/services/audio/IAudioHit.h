#pragma once
// Every playable sound description: clip, volume, pitch, mixer group and extras, each read anew
// at every call (a sound may draw a random clip, volume and pitch per read).
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "game/services/audio/AudioHitExtras.h"

namespace game {

class IAudioHit {
public:
    virtual ~IAudioHit() = default;
    virtual std::shared_ptr<const eng::AudioClip> Clip() const = 0;
    virtual float Volume() const = 0;
    virtual float Pitch() const = 0;
    virtual std::shared_ptr<const eng::AudioMixerGroup> Group() const = 0;
    // None when the sound has no extras.
    virtual const AudioHitExtras* Extra() const = 0;

    // Whether a source holding this clip plays this sound: any of its clips, not the one a fresh
    // random read would give.
    virtual bool OwnsClip(const eng::AudioClip* clip) const { return clip && clip == Clip().get(); }
    // The key of this sound's pitch streak; it stays with the description when it moves in memory.
    virtual uint64_t StreakId() const = 0;
};

// A per-object identity that survives moves; a copy is a new description with its own identity.
class StreakIdentity {
public:
    StreakIdentity() : id_(Next()) {}
    StreakIdentity(const StreakIdentity&) : id_(Next()) {}
    StreakIdentity(StreakIdentity&&) noexcept = default;
    StreakIdentity& operator=(const StreakIdentity&) { return *this; }
    StreakIdentity& operator=(StreakIdentity&&) noexcept = default;
    uint64_t Value() const { return id_; }

private:
    static uint64_t Next();
    uint64_t id_;
};

} // namespace game
