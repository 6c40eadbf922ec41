#pragma once
// A test bench for sounds: key A plays testItem, key S plays testKey from testInfo.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/services/audio/AudioHitInfo.h"

namespace game {

class SoundDemo : public eng::Component {
public:
    AudioHitInfo testItem;
    std::vector<AudioHitInfo> testInfo;
    std::string testKey;

    void update() override;

    template <class V>
    void describe(V& v) {
        v("testItem", testItem);
        v("testInfo", testInfo);
        v("testKey", testKey);
    }
};

} // namespace game
