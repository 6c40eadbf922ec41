#pragma once
// A hit flash over the field: it pops up near the hit point, holds a moment, shrinks and removes
// itself.
#include "engine/scene/Component.h"
#include "game/units/IUnitViews.h"

namespace game {

class HitEffect : public eng::Component, public IHitEffect {
public:
    static constexpr float kScatter = 0.4f;
    static constexpr float kPopTime = 0.1f;
    static constexpr float kHideTime = 0.2f;

    float baseOffsetPos = 1.5f;
    float baseOffsetScale = 1.2f;
    float showTime = 0.3f;

    void Show(glm::vec3 point, float size) override;

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("baseOffsetPos", baseOffsetPos);
        v("baseOffsetScale", baseOffsetScale);
        v("showTime", showTime);
    }
};

} // namespace game
