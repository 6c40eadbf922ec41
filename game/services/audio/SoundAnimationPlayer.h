#pragma once
// Plays keyed sounds on animation events ("AudioEvent", "AudioEventLoop", "AudioEventStop",
// "AudioEventInAbsence", "AudioEventLoopInAbsence", each with the key as its text), keeps every
// running play of a key so a stop ends them all, and stops them on destroy when told.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/scene/Component.h"
#include "game/services/audio/AudioHitInfo.h"
#include "game/services/audio/AudioLayer.h"

namespace game {

class SoundAnimationPlayer : public eng::Component, public eng::AnimationEventReceiver {
public:
    std::vector<AudioHitInfo> events;
    bool allowCrossPlayerSuspending = false;
    bool stopAllOnDestroy = false;
    std::vector<std::string> stopOnDestroySounds;

    void AudioEvent(const std::string& key);
    void AudioEventLoop(const std::string& key);
    void AudioEventStop(const std::string& key);
    void AudioEventStopCrossPlayers(const std::string& key);
    void AudioEventInAbsence(const std::string& key);
    void AudioEventLoopInAbsence(const std::string& key);
    bool CheckAudioInAbsence(const std::string& key) const;

    bool onAnimationEvent(const eng::AnimationEvent& e) override;
    void onDestroy() override;

    // The running plays stored under a key.
    size_t StoredPlays(const std::string& key) const;

    template <class V>
    void describe(V& v) {
        v("events", events);
        v("allowCrossPlayerSuspending", allowCrossPlayerSuspending);
        v("stopAllOnDestroy", stopAllOnDestroy);
        v("stopOnDestroySounds", stopOnDestroySounds);
    }

private:
    void Store(const std::string& key, AudioDisposable handle);

    std::map<std::string, std::vector<AudioDisposable>> playingProcesses;
};

} // namespace game
