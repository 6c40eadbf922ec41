#include "game/screens/LiftGameScreen.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/tasks/Waits.h"
#include "game/screens/BasicLayer.h"
#include "game/screens/GameScreen.h"

namespace game {

void LiftGameScreen::Prepare() {
    BasicScreen<GameScreen>::Prepare();
    isVariantSelected = false;
    // No consumable is offered on the lift, so the slots stay empty and the ride goes on by itself.
    states.SetState(State::Empty);
    eng::spawn(CloseAfterDelay(eng::Handle<LiftGameScreen>(*this)), lifeToken());
}

eng::Task<void> LiftGameScreen::CloseAfterDelay(eng::Handle<LiftGameScreen> self) {
    co_await eng::delayMs(kCloseDelayMs);
    if (LiftGameScreen* screen = self.get()) screen->OnNextButton();
}

void LiftGameScreen::OnNextButton() {
    if (!IsActive()) return;
    eng::Handle<LiftGameScreen> self(*this);
    auto close = [self] {
        if (LiftGameScreen* screen = self.get()) screen->Close();
    };
    if (BasicLayer* layer = BasicLayer::Instance()) layer->FadeWithAction(close, false);
    else close();
}

} // namespace game

ENG_REGISTER_COMPONENT(game::LiftGameScreen);
