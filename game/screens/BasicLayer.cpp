/*
 * Hides screen moves behind a fader: the cover fades in, the action runs under it, and the cover
 * lifts again. For a move to a mission or the lobby the action spawns a task that pops the screens
 * and pushes the new one, and the cover then waits for a screen to report that it has appeared. A
 * move that fails goes through Recover, which logs it and lifts the cover. Delayed steps hold a
 * handle to the layer and check it, as the layer may be destroyed meanwhile.
 */
#include "game/screens/BasicLayer.h"

#include <exception>

#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/ui/BasicScreen.h"
#include "game/ui/IScreenSounds.h"
#include "game/ui/SimpleNavigation.h"

ENG_REGISTER_COMPONENT(game::BasicLayer);

namespace game {

void BasicLayer::start() {
    if (eng::Canvas* panel = _topPanel.get()) {
        eng::Canvas& root = panel->rootCanvas();
        _rootCanvas = eng::Handle<eng::Canvas>(root);
        if (root.isRootCanvas() && !root.worldCamera) {
            if (eng::Camera* camera = eng::Camera::main()) root.worldCamera = eng::Handle<eng::Camera>(*camera);
            SetupCanvas();
        }
    }
    BasicScreen<EmptyModel>::InitFeatures();
}

// Each wait is a subscription that points at this layer, so all are dropped before it goes.
void BasicLayer::onDestroy() {
    while (waiting_ > 0) StopWaiting();
}

void BasicLayer::SetupCanvas() {
    if (!_scaler)
        if (eng::Canvas* root = _rootCanvas.get())
            if (auto* scaler = root->getComponent<eng::CanvasScaler>()) _scaler = eng::Handle<eng::CanvasScaler>(*scaler);
    if (eng::CanvasScaler* scaler = _scaler.get()) scaler->referenceResolution = GetReferenceResolution();
}

void BasicLayer::PlayClick() {
    if (BasicLayer* layer = Instance()) layer->PlayClickButton();
}
void BasicLayer::PlayClickButton() { IScreenSounds::PlayIfSet(_buttonClick); }
void BasicLayer::PlayTouch() { IScreenSounds::PlayIfSet(_buttonTouch); }

void BasicLayer::GoToGame(std::shared_ptr<GameContext> game) {
    eng::Handle<BasicLayer> self(*this);
    FadeToScreen([self, game](SimpleNavigation& navigation) -> IUIScreen* {
        BasicLayer* layer = self.get();
        // Null here is not ignored: PopAllAndPush takes it as a failed move and lifts the cover.
        return layer && layer->screens ? layer->screens->PushGameScreen(navigation, game) : nullptr;
    });
}

void BasicLayer::ToLobby() {
    // Built on the first call and reused; it captures only a handle, so storing it in the layer
    // makes no ownership cycle.
    if (!toLobbyAction) {
        eng::Handle<BasicLayer> self(*this);
        toLobbyAction = [self] {
            eng::spawn(PopAllAndPush(self, [self](SimpleNavigation& navigation) -> IUIScreen* {
                BasicLayer* layer = self.get();
                return layer && layer->screens ? layer->screens->PushLobbyScreen(navigation) : nullptr;
            }));
        };
    }
    FadeWithAction(toLobbyAction, true);
}

void BasicLayer::FadeToScreen(PushStep push) {
    eng::Handle<BasicLayer> self(*this);
    FadeWithAction([self, push = std::move(push)] { eng::spawn(PopAllAndPush(self, push)); }, true);
}

eng::Task<void> BasicLayer::PopAllAndPush(eng::Handle<BasicLayer> self, PushStep push) {
    std::string failure;
    try {
        if (SimpleNavigation* navigation = SimpleNavigation::Instance()) {
            // No screen is of this type, so every screen is popped, one after another.
            co_await navigation->PopScreensTo<EmptyModel>(true);
            // Read again, because the navigation may have been destroyed while the pops were
            // awaited.
            navigation = SimpleNavigation::Instance();
            if (!navigation) failure = "the navigation is gone";
            else if (!push(*navigation)) failure = "no screen was pushed";
        } else {
            failure = "no navigation";
        }
    } catch (...) {
        // The task is spawned and nobody awaits it, so an exception has to end here as text for
        // Recover.
        failure = eng::describeCurrentException();
    }
    if (failure.empty()) co_return;
    // True because both moves fade with waitScreenLoaded, so a wait may still be open.
    if (BasicLayer* layer = self.get()) layer->Recover(failure, true);
    else eng::Log::error("Screen move failed: " + failure);
}

void BasicLayer::FadeWithAction(std::function<void()> doThis, bool waitScreenLoaded) {
    eng::CanvasGroup* fader = _fader.get();
    if (!fader || !doThis) {
        if (doThis) doThis();
        return;
    }
    // Ends the fade already running, so two tweens don't drive the same alpha.
    eng::tween::kill(_fader);
    fader->object().setActive(true);

    eng::Handle<BasicLayer> self(*this);
    auto sequence = eng::tween::sequence();
    sequence.append(eng::tween::value(eng::alphaOf(_fader), 0.0f, 1.0f, _Dur));
    sequence.callback([self, doThis = std::move(doThis), waitScreenLoaded] {
        try {
            doThis();
        } catch (...) {
            const std::string reason = eng::describeCurrentException();
            if (BasicLayer* layer = self.get()) layer->Recover(reason, waitScreenLoaded);
        }
    });
    if (waitScreenLoaded) {
        // Subscribed now, while the action runs only after the 0.3 s cover, so a screen the action
        // brings up is not missed.
        IBasicScr::OnPageAppeared().add(this, &BasicLayer::UnfadeWhenLoaded);
        ++waiting_;
    } else {
        eng::Handle<eng::CanvasGroup> group = _fader;
        // Without a wait the whole fade takes 0.6 s: 0.3 s to cover, the action, 0.3 s to uncover.
        sequence.append(eng::tween::to(eng::alphaOf(_fader), 0.0f, _Dur));
        sequence.onComplete([group] {
            if (eng::CanvasGroup* g = group.get()) g->object().setActive(false);
        });
    }
    sequence.setUnscaled(true);
}

void BasicLayer::UnfadeWhenLoaded(IBasicScr& scr) {
    // A screen still on its way in doesn't count; the subscription stays for a later report.
    if (scr.IsAppearing()) return;
    StopWaiting();
    Unfade();
}

void BasicLayer::StopWaiting() {
    // Recover may come after the wait has ended, and the unsigned count would wrap below 0.
    if (waiting_ == 0) return;
    IBasicScr::OnPageAppeared().remove(this, &BasicLayer::UnfadeWhenLoaded);
    --waiting_;
}

void BasicLayer::Unfade() {
    eng::CanvasGroup* fader = _fader.get();
    if (!fader) return;
    eng::tween::kill(_fader);
    fader->object().setActive(true);
    eng::Handle<eng::CanvasGroup> group = _fader;
    auto sequence = eng::tween::sequence();
    sequence.append(eng::tween::to(eng::alphaOf(_fader), 0.0f, _Dur));
    sequence.onComplete([group] {
        if (eng::CanvasGroup* g = group.get()) g->object().setActive(false);
    });
    sequence.setUnscaled(true);
}

void BasicLayer::Recover(const std::string& reason, bool wasWaiting) {
    eng::Log::error("Screen move failed: " + reason);
    if (!wasWaiting) return;  // the no-wait cover lifts by itself
    StopWaiting();
    Unfade();
}

} // namespace game
