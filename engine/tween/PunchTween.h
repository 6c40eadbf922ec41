#pragma once
// A punch: the target swings away from where it stood by up to `amount`, back past it and forth
// again in shrinking swings, and ends exactly where it started.
#include <algorithm>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTarget.h"

namespace eng::detail {

// The swing at eased progress t in [0, 1]: vibrato + 1 half-swings whose heights fall linearly
// from 1 to 0; the backward ones are scaled by elasticity (0: never past the start). 0 at both ends.
float punchShape(float t, int vibrato, float elasticity);

template <TweenValue V>
class PunchTween final : public TweenCore {
public:
    PunchTween(TweenTarget<V> target, V amount, float duration, int vibrato, float elasticity)
        : target_(std::move(target)), amount_(amount), duration_(duration), vibrato_(std::max(vibrato, 0)),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

    bool alive() const override { return target_.alive(); }
    bool touches(const void* id) const override { return target_.id == id; }
    double loopDuration() const override { return duration_ > 0.0f ? duration_ : 0.0; }

protected:
    void begin() override {
        if (target_.get) origin_ = target_.get();
    }
    void apply(double loopTime) override {
        if (!target_.set) return;
        const float p = progress(loopTime);
        if (p >= 1.0f) {
            target_.set(origin_);
            return;
        }
        const float swing = punchShape(std::clamp(evaluate(ease, p), 0.0f, 1.0f), vibrato_, elasticity_);
        target_.set(origin_ + amount_ * swing);
    }
    void rewindValues() override {
        if (begun() && target_.set) target_.set(origin_);
    }

private:
    TweenTarget<V> target_;
    V amount_;
    V origin_{};
    float duration_;
    int vibrato_;
    float elasticity_;
};

} // namespace eng::detail
