/*
 * Runs the aim cross: ShowProccess sets the state and starts or stops the fill, and update
 * advances it until it calls ShowProccess again to go idle.
 */
#include "game/screens/PlayerCrossView.h"

#include "engine/core/Loop.h"
#include "engine/data/ComponentRegistry.h"

namespace game {

ENG_REGISTER_COMPONENT(PlayerCrossView);

void PlayerCrossView::onEnable() {
    // Only the first enable resets to idle; later ones keep a running fill.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    ShowProccess(0, CcrossState::Idle);
}

void PlayerCrossView::ShowProccess(float time, CcrossState state) {
    crossState.SetState(state);
    if (time > 0) {
        startAnimTime = eng::Time::time();
        animTime = time;
    } else {
        startAnimTime.reset();
    }
}

void PlayerCrossView::update() {
    if (!startAnimTime) return;
    const float elapsed = eng::Time::time() - *startAnimTime;
    // The start time is set only along with a positive animTime, so this does not divide by zero.
    // With animTime 2, p is 0.5 after 1 second and 1.5 after 3, when the cross turns idle.
    const float p = elapsed / animTime;
    for (const auto& slider : sliders)
        if (eng::Image* image = slider.get()) image->setFillAmount(p);
    if (elapsed >= animTime + kHoldAfterFull) ShowProccess(0, CcrossState::Idle);
}

float PlayerCrossView::Alpha() const {
    const eng::CanvasGroup* group = canvas.get();
    return group ? group->alpha : 0.0f;
}

void PlayerCrossView::SetAlpha(float alpha) {
    if (eng::CanvasGroup* group = canvas.get()) group->alpha = alpha;
}

} // namespace game
