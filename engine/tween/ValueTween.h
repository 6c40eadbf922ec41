#pragma once
// A tween between two values of a target: the start is read from the target when the delay is
// over ("to"), or given ("from" and "value"). The ease shapes the way between them.
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTarget.h"

namespace eng::detail {

template <TweenValue V>
class ValueTween final : public TweenCore {
public:
    ValueTween(TweenTarget<V> target, V start, V end, float duration, bool startFromTarget)
        : target_(std::move(target)), start_(start), end_(end), duration_(duration),
          startFromTarget_(startFromTarget) {}

    bool alive() const override { return target_.alive(); }
    bool touches(const void* id) const override { return target_.id == id; }
    double loopDuration() const override { return duration_ > 0.0f ? duration_ : 0.0; }

protected:
    void begin() override {
        if (startFromTarget_ && target_.get) start_ = target_.get();
    }
    void apply(double loopTime) override {
        if (target_.set) target_.set(mixValue(start_, end_, evaluate(ease, progress(loopTime))));
    }
    void rewindValues() override {
        if (begun()) apply(0.0);
    }

private:
    TweenTarget<V> target_;
    V start_;
    V end_;
    float duration_;
    bool startFromTarget_;
};

} // namespace eng::detail
