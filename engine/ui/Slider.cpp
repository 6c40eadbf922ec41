/*
 * The setters all end in assign, which constrains the value and stays silent when the result
 * equals the stored one. Changing a limit or the rounding re-assigns the current value, so that
 * too can move it and notify listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numeric.h"

namespace eng {

float Slider::constrain(float v) const {
    // std::clamp would let NaN through.
    if (std::isnan(v)) v = min_;
    // Limits may be reversed, while std::clamp needs them ordered.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? roundHalfEven(v) : v;
}

void Slider::assign(float v, bool notify) {
    const float next = constrain(v);
    if (next == value_) return;
    value_ = next;
    if (notify) onValueChanged.raise(value_);
}

void Slider::setValue(float v) { assign(v, true); }
void Slider::setValueWithoutNotify(float v) { assign(v, false); }

void Slider::setMinValue(float v) {
    min_ = v;
    assign(value_, true);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    assign(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    assign(value_, true);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0.0f;
    return (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * t); }

} // namespace eng
