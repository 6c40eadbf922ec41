#pragma once
// A bar with a value between a minimum and a maximum (rounded to whole numbers when asked);
// onValueChanged hears real changes.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Slider : public Selectable {
public:
    Event<float> onValueChanged;

    template <class V>
    void describe(V& v) {
        Selectable::describe(v);
        v("minValue", min_);
        v("maxValue", max_);
        v("wholeNumbers", wholeNumbers_);
        v("value", value_);
    }

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool whole);

    float value() const { return value_; }
    // Clamped to the range (and rounded half to even for whole numbers); NaN reads as the minimum.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // The value as a share of the range, 0 for an empty range.
    float normalizedValue() const;
    void setNormalizedValue(float t);

private:
    float constrain(float v) const;
    void assign(float v, bool notify);

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

} // namespace eng
