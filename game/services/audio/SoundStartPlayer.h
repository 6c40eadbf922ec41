#pragma once
// Plays a sound once before the first frame, or on every enable with playOnEnable.
#include "engine/scene/Component.h"
#include "game/services/audio/AudioHitInfo.h"

namespace game {

class SoundStartPlayer : public eng::Component {
public:
    AudioHitInfo audio;
    bool playOnEnable = false;

    void onEnable() override;
    void start() override;

    template <class V>
    void describe(V& v) {
        v("audio", audio);
        v("playOnEnable", playOnEnable);
    }
};

} // namespace game
