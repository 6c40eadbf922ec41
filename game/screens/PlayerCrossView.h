#pragma once
// The player's aim cross over the field: its state (idle, aiming, shooting) and a fill that runs
// over the attack's time, back to idle a second after the fill is full.
#include <optional>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/UIStates.h"
#include "game/units/IUnitViews.h"

namespace game {

class PlayerCrossView : public IPlayerCrossView {
public:
    using CcrossState = CrossState;
    // How long the full cross stays before it turns idle.
    static constexpr float kHoldAfterFull = 1.0f;

    eng::Handle<eng::CanvasGroup> canvas;
    std::vector<eng::Handle<eng::Image>> sliders;
    UIStates<CcrossState> crossState;
    std::optional<float> startAnimTime;  // game time
    float animTime = 0.0f;

    // time > 0 starts the fill now, over time seconds of game time.
    void ShowProccess(float time, CcrossState state);
    void ShowState(CrossState state, float time) override { ShowProccess(time, state); }
    float Alpha() const override;
    void SetAlpha(float alpha) override;

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("canvas", canvas);
        v("sliders", sliders);
        v("crossState", crossState);
    }

    void onEnable() override;
    void update() override;

private:
    bool enabledOnce_ = false;
};

} // namespace game
