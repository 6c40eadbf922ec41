#pragma once
// A screen: a view bound to a model that opens with the animator trigger "Open", closes with
// "Close" (the close clip reports its end through CloseAnimationComplete), and turns being the top
// of the navigation stack into resume and suspend hooks.
#include <optional>
#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Waits.h"
#include "game/ui/CloseWatch.h"
#include "game/ui/IUIScreen.h"
#include "game/ui/SimpleNavigation.h"
#include "game/ui/UIView.h"

namespace game {

template <class T>
class UIScreen : public UIView<T>, public IUIScreen, public eng::AnimationEventReceiver {
public:
    static constexpr const char* TRIGGER_OPEN = "Open";
    static constexpr const char* TRIGGER_CLOSE = "Close";

    // Never look for an animator: no open or close animation.
    bool ignoreAnimator = false;

    template <class V>
    void describe(V& v) {
        UIView<T>::describe(v);
        v("ignoreAnimator", ignoreAnimator);
    }

    BoolObserved& IsLastScreen() final { return isLastScreen_; }

    // Started by the navigation's Push, not awaited.
    eng::Task<void> Show(ModelRef<T> model) {
        if (this->IsInitialRefresh()) {
            if (!ignoreAnimator) animator = eng::Handle<eng::Animator>(this->template getComponent<eng::Animator>());
            isLastScreen_.OnChange.add([this](bool last) {
                if (last) OnResume();
                else OnSuspend();
            });
        }
        OpenAnimation();
        this->SetModel(std::move(model), true);
        co_await PageLoading();
        OnPageLoaded(true);
    }

    // Pops this screen with animation from the navigation it lies under; not awaited.
    virtual void Close() {
        if (SimpleNavigation* navigation = this->Navigation()) eng::spawn(navigation->Pop(*this, true));
    }

    bool IsActive() override { return !this->destroyed() && isLastScreen_.Value(); }

    eng::Task<void> CloseAnimation() final {
        eng::Animator* a = animator.get();
        if (!a) co_return;
        closing = eng::CompletionSource<>();
        eng::CompletionSource<> pending = *closing;
        a->setTrigger(TRIGGER_CLOSE);
        CloseWatch::Start(pending, *a, this->object().name());
        co_await pending.task();
        co_await eng::delayMs(1);
    }

    // The close clip's end.
    virtual void CloseAnimationComplete() {
        if (closing) closing->trySet();
    }

    void OpenAnimation() {
        if (eng::Animator* a = animator.get()) a->setTrigger(TRIGGER_OPEN);
    }

    bool onAnimationEvent(const eng::AnimationEvent& e) override {
        if (e.functionName != "CloseAnimationComplete") return false;
        CloseAnimationComplete();
        return true;
    }

    void OnClose() override {}
    void OnAndroidBack() override {}

protected:
    virtual eng::Task<void> PageLoading() { co_return; }
    virtual void OnPageLoaded(bool /*successful*/) {}
    virtual void OnResume() {}
    virtual void OnSuspend() {}

    eng::Handle<eng::Animator> animator;
    std::optional<eng::CompletionSource<>> closing;

private:
    BoolObserved isLastScreen_{true};
};

struct EmptyModel {};

class UIScreenSimple : public UIScreen<EmptyModel> {};

} // namespace game
