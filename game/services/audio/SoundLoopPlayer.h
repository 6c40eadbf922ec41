#pragma once
// Loops a sound while enabled, after an optional lead-in sound and wait. A wait that outlives the
// enable it began in (disabled, or disabled and enabled again) starts nothing.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/services/audio/AudioHitInfo.h"
#include "game/services/audio/AudioLayer.h"

namespace game {

class SoundLoopPlayer : public eng::Component {
public:
    AudioHitInfo audio;
    float presampleTime = 0.0f;
    AudioHitInfo presample;

    void onEnable() override;
    void onDisable() override;

    template <class V>
    void describe(V& v) {
        v("audio", audio);
        v("presampleTime", presampleTime);
        v("presample", presample);
    }

    const AudioDisposable& Playing() const { return playing; }

private:
    eng::Task<void> Run(uint64_t generation);
    void StartLoop();

    AudioDisposable playing;
    uint64_t enableGeneration_ = 0;
};

} // namespace game
