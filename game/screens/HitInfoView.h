#pragma once
// A floating hit text over the field: it pops up above the hit point, rises and shrinks away, then
// removes itself. Waits for a running kill-cam before it moves.
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/UIStates.h"
#include "game/ui/UIView.h"
#include "game/units/HitInfo.h"
#include "game/units/IUnitViews.h"

namespace game {

class HitInfoView : public UIView<HitInfo>, public IHitInfoView {
public:
    static constexpr float kPopTime = 0.35f;
    static constexpr float kRiseTime = 1.5f;
    static constexpr float kHideTime = 0.2f;
    static constexpr float kScatter = 0.5f;

    std::vector<eng::Handle<eng::Text>> damageTexts;
    UIStatesBool criticalState;
    eng::Handle<eng::Transform> hideTransform;
    float baseOffsetPos = 0.0f;
    float baseOffsetScale = 1.2f;

    void Show(const HitInfo& hit, glm::vec3 point, float size) override;

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("damageTexts", damageTexts);
        v("criticalState", criticalState);
        v("hideTransform", hideTransform);
        v("baseOffsetPos", baseOffsetPos);
        v("baseOffsetScale", baseOffsetScale);
    }

protected:
    void Refresh() override;
};

} // namespace game
