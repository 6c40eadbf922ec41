#pragma once
// A picture on the canvas: a sprite by name (an override sprite wins when set), a tint and a fill
// amount in [0, 1] for bars and radial fills.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
public:
    std::string sprite;
    std::string overrideSprite;

    template <class V>
    void describe(V& v) {
        Graphic::describe(v);
        v("sprite", sprite);
        v("overrideSprite", overrideSprite);
        v("fillAmount", fillAmount_);
    }

    // The sprite shown: the override when set, else the sprite.
    const std::string& activeSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; NaN reads as 0.
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

} // namespace eng
