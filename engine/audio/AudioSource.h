#pragma once
// A playing voice on a scene object: clip, pitch, volume (as set), output group and loop flag.
// While it plays, the audio pass of each frame advances its position by the unscaled delta times
// |pitch|; a clip that is not looped stops when the position reaches its length, a looped one wraps.
// Disabling or destroying the component stops it.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float pitch = 1.0f;
    float volume = 1.0f;
    std::shared_ptr<const AudioMixerGroup> outputAudioMixerGroup;
    bool loop = false;

    /// Starts the clip from its beginning; nothing without a clip or while inactive.
    void play();
    /// Stops playback and rewinds.
    void stop();
    bool isPlaying() const { return playing_; }
    /// Seconds into the clip.
    float time() const { return time_; }

    void awake() override;
    void onDisable() override { stop(); }

private:
    friend class Audio;
    void advance(float unscaledDelta);

    bool playing_ = false;
    float time_ = 0.0f;
};

} // namespace eng
