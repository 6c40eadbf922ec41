/*
 * Builds keyframe curves and reads values from them. Adding a key and evaluating both sort the
 * keys first, because both rely on binary search; the sort can run in const methods as the key
 * list is mutable. Evaluation settles times outside the keys first, then blends the two keys
 * around the time.
 */
#include "engine/anim/AnimationCurve.h"
#include "engine/core/StableSort.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
bool earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { sortKeys(); }

void AnimationCurve::sortKeys() const {
    // The sort is stable, so keys at the same time keep their order and a jump keeps its
    // direction.
    stableInsertionSort(keys_, earlier);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope is then 0.
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

void AnimationCurve::addKey(Keyframe key) {
    sortKeys();
    // Goes after existing keys of the same time.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    sortKeys();
    // NaN is caught here because it would fail the comparisons below. Past the next line the
    // search has a key on both sides.
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    // Share of the segment covered. For a line from 0 to 10 over 2 seconds at time 0.5, s is 0.25
    // and the tangents are 5; the terms 0, 1.40625, 1.5625 and -0.46875 add up to 2.5.
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

} // namespace eng
