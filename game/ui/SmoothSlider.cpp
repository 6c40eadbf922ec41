/*
 * Moves the shown value a fraction of the remaining distance toward the target each frame and
 * writes it to the slider. Setting the target only stores it; update() does the moving, calls the
 * finish callback and clears the processing flag on arrival.
 */
#include "game/ui/SmoothSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Loop.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"

ENG_REGISTER_COMPONENT(game::SmoothSlider);

namespace game {

void SmoothSlider::awake() {
    sliderCache = eng::Handle<eng::Slider>(getComponent<eng::Slider>());
    if (eng::Slider* s = sliderCache.get()) {
        sliderCacheValue = s->value();
        // The target starts where the slider stands, so a slider nobody drives stays put.
        value_ = sliderCacheValue;
    }
}

float SmoothSlider::ValueUnsmooth() const {
    const eng::Slider* s = sliderCache.get();
    return s ? s->value() : sliderCacheValue;
}

void SmoothSlider::SetValueUnsmooth(float value) {
    value_ = value;
    sliderCacheValue = value;
    if (eng::Slider* s = sliderCache.get()) s->setValue(value);
}

// The jump to `from` also resets the target, so `to` must be stored after it.
void SmoothSlider::SetAnimValue(float from, float to, std::function<void()> callbackEnd) {
    SetValueUnsmooth(from);
    value_ = to;
    onFinishAnimation = std::move(callbackEnd);
}

bool SmoothSlider::IsFinishAnimation(bool wide) const {
    return std::fabs(value_ - sliderCacheValue) <= (wide ? DiffWide : Diff);
}

void SmoothSlider::update() {
    const float d = std::fabs(value_ - sliderCacheValue);
    eng::Slider* s = sliderCache.get();
    if (d <= Diff) {
        if (processing_) {
            // Snaps the last small gap once, for example 0.992 to 1; later frames leave the slider
            // alone.
            sliderCacheValue = value_;
            if (s) s->setValue(value_);
            processing_ = false;
        }
        return;
    }
    if (d <= DiffWide && onFinishAnimation) {
        // Moved out and cleared before the call, so the callback can start another animation with
        // its own callback.
        auto finished = std::move(onFinishAnimation);
        onFinishAnimation = nullptr;
        finished();
    }
    // At Power 1 and a 0.02 s frame the factor is 0.1, so 0 heading for 1 goes to 0.1, then 0.19.
    // The clamp stops a long frame from overshooting.
    sliderCacheValue += (value_ - sliderCacheValue) * std::clamp(eng::Time::deltaTime() * DefaultSpeed * Power, 0.0f, 1.0f);
    if (s) s->setValue(sliderCacheValue);
    processing_ = true;
}

} // namespace game
