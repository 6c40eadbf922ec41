#pragma once
// A shared sound asset: a template object carrying one AudioHit. Every AudioHitInfo that links
// the same asset plays the same record, and so shares its pitch streak.
#include "engine/scene/Component.h"
#include "game/services/audio/AudioHit.h"

namespace game {

class AudioHitScriptable : public eng::Component {
public:
    AudioHit config;

    template <class V>
    void describe(V& v) {
        v("config", config);
    }
};

} // namespace game
