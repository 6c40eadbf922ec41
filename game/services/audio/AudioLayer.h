#pragma once
// A pool of audio sources under one scene object ("[sound layer <name>]"). A play takes the first
// idle source, or adds one; sources are reused, never removed while their objects live. Each play
// returns a stop handle that stops that play only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "game/core/SimpleDisposable.h"
#include "game/services/audio/IAudioHit.h"

namespace game {

class AudioLayer {
public:
    class SourceInfo : public std::enable_shared_from_this<SourceInfo> {
    public:
        // The stop handle of one play. A default-made handle is none.
        class AudioDisposable : public IDisposable {
        public:
            AudioDisposable() = default;
            AudioDisposable(std::weak_ptr<SourceInfo> info, std::shared_ptr<const eng::AudioClip> clip, uint64_t play)
                : info_(std::move(info)), clip_(std::move(clip)), play_(play) {}

            explicit operator bool() const { return play_ != 0; }
            // Stops the play when its source still runs it; any number of calls.
            void Dispose() override;
            // The play still sounds.
            bool IsPlaying() const;
            const std::shared_ptr<const eng::AudioClip>& clip() const { return clip_; }

        private:
            std::shared_ptr<SourceInfo> OwnPlay() const;

            std::weak_ptr<SourceInfo> info_;
            std::shared_ptr<const eng::AudioClip> clip_;
            uint64_t play_ = 0;
        };

        // A "[source]" object with an audio source, under the layer's object.
        explicit SourceInfo(AudioLayer& parent);

        AudioLayer* Parent;
        eng::Handle<eng::AudioSource> Source;

        bool IsPlaying() const;
        AudioDisposable Play(const IAudioHit& hit, bool loop);
        // Stops the source and clears its clip.
        void Stop();
        // Plays started on this source so far.
        uint64_t Plays() const { return plays_; }

    private:
        uint64_t plays_ = 0;
    };

    explicit AudioLayer(std::string name) : name_(std::move(name)) {}
    AudioLayer(const AudioLayer&) = delete;
    AudioLayer& operator=(const AudioLayer&) = delete;

    const std::string& Name() const { return name_; }
    // Made on first use, and again when it was destroyed.
    eng::Object& LayerObject();

    SourceInfo::AudioDisposable Play(const IAudioHit& hit, bool loop);
    // Stops the first source that plays the sound.
    void Stop(const IAudioHit& hit);
    bool CheckPlaying(const IAudioHit& hit) const;
    // The first playing source in list order whose clip is one of the sound's clips.
    SourceInfo* FindSourceByClip(const IAudioHit& hit) const;
    SourceInfo& GetFreedomAudioSource();
    SourceInfo& AddAudioSource();
    size_t SourceCount() const { return sources_.size(); }

private:
    std::string name_;
    eng::Handle<eng::Object> layerObject_;
    std::vector<std::shared_ptr<SourceInfo>> sources_;
};

using AudioDisposable = AudioLayer::SourceInfo::AudioDisposable;

} // namespace game
