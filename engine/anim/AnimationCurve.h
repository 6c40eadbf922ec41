#pragma once
// A curve of keyframes with in and out tangents, evaluated piecewise by cubic Hermite
// interpolation and held at its first and last values outside its keys. An infinite tangent makes
// a step: the segment keeps its start value.
#include <vector>

namespace eng {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    template <class V>
    void describe(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0, float v0, float t1, float v1);

    // 0 for an empty curve.
    float evaluate(float time) const;
    const std::vector<Keyframe>& keys() const {
        sortKeys();
        return keys_;
    }
    void addKey(Keyframe key);

    // Designer data: {"keys": [{"time": t, "value": v, "inTangent": a, "outTangent": b}, ...]}.
    template <class V>
    void describe(V& v) {
        v("keys", keys_);
    }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    void sortKeys() const;
    // Sorted on use, since designer data may list keys in any order.
    mutable std::vector<Keyframe> keys_;
};

} // namespace eng
