#pragma once
// Eases a UI slider on its own object toward a target value, and reports once when it gets close.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Slider.h"

namespace game {

class SmoothSlider : public eng::Component {
public:
    static constexpr float DiffWide = 0.05f;
    static constexpr float Diff = 0.01f;
    static constexpr float DefaultSpeed = 5.0f;

    template <class V>
    void describe(V& v) {
        v("Power", Power);
    }

    // Run once when the shown value comes within DiffWide of the target.
    std::function<void()> onFinishAnimation;

    float Value() const { return value_; }
    void SetValue(float target) { value_ = target; }
    bool isAnimationProcessing() const { return processing_; }

    // The slider's value now; writing jumps the target, the shown value and the slider to it.
    float ValueUnsmooth() const;
    void SetValueUnsmooth(float value);
    void SetAnimValue(float from, float to, std::function<void()> callbackEnd);
    bool IsFinishAnimation(bool wide) const;

    void awake() override;
    void update() override;

private:
    float Power = 1.0f;
    float sliderCacheValue = 0.0f;
    eng::Handle<eng::Slider> sliderCache;
    float value_ = 0.0f;
    bool processing_ = false;
};

} // namespace game
