#pragma once
// A designer colour ramp: colour keys at times in [0, 1], read back by linear blending between the
// two keys around a time. Keys are expected in rising time order.
#include <vector>

#include "engine/math/Color.h"

namespace game {

class ColorGradient {
public:
    struct Key {
        float time = 0;
        eng::Color color{1, 1, 1, 1};

        template <class V>
        void describe(V& v) {
            v("time", time);
            v("color", color);
        }
    };

    std::vector<Key> keys;

    template <class V>
    void describe(V& v) {
        v("keys", keys);
    }

    // White without keys; before the first key or after the last, that key's colour.
    eng::Color Evaluate(float t) const {
        if (keys.empty()) return {1, 1, 1, 1};
        if (!(t > keys.front().time)) return keys.front().color;  // NaN reads as the start
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            if (t > b.time) continue;
            const float span = b.time - a.time;
            return span > 0 ? eng::lerp(a.color, b.color, (t - a.time) / span) : b.color;
        }
        return keys.back().color;
    }
};

} // namespace game
