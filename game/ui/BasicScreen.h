#pragma once
// The base of the game's screens: a canvas drawn above the screens under it, input switched off
// by a lock counter, a 0.3 s locked appear phase, hiding of the screens a covering screen lies
// over, the back key closing the screen, and a safe-area panel.
#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SimpleDisposable.h"
#include "game/ui/IBasicScr.h"
#include "game/ui/SafeAreaUtils.h"
#include "game/ui/UIScreen.h"

namespace game {

template <class T>
class BasicScreen : public UIScreen<T>, public IBasicScr, public eng::RectDimensionsHandler {
public:
    eng::Handle<eng::GraphicRaycaster> _raycaster;
    eng::Handle<eng::Canvas> _canvas;
    // Once appeared, this screen hides the screens below it.
    bool _coverScreenUnder = false;
    SafeAreaUtils _safeArea;

    template <class V>
    void describe(V& v) {
        UIScreen<T>::describe(v);
        v("_raycaster", _raycaster);
        v("_canvas", _canvas);
        v("_coverScreenUnder", _coverScreenUnder);
        v("_safeArea", _safeArea);
    }

    // Makes every push and pop refresh the covered screens; the scene-root layer calls it once.
    static void InitFeatures() { IBasicScr::SubscribeCoveredRefresh(); }

    bool Visible() const override { return _canvas ? _canvas->enabled() : true; }
    void SetVisible(bool visible) override {
        if (eng::Canvas* c = _canvas.get()) c->setEnabled(visible);
    }
    bool IsAppearing() const override { return _appearing; }
    bool CoverScreenUnder() const override { return _coverScreenUnder; }

    bool Lock() const { return _lockingLevel > 0; }
    void SetLock(bool locked) {
        if (locked) ++_lockingLevel;
        else if (_lockingLevel > 0) --_lockingLevel;
        if (eng::GraphicRaycaster* r = _raycaster.get()) r->setEnabled(_lockingLevel == 0);
    }
    // Locks now; releasing the handle unlocks once and then runs the end action.
    std::shared_ptr<SimpleDisposable> LockProccess(std::function<void()> endAction = {}) {
        SetLock(true);
        eng::Handle<BasicScreen> self(*this);
        return std::make_shared<SimpleDisposable>([self, endAction = std::move(endAction)] {
            if (BasicScreen* screen = self.get()) screen->SetLock(false);
            if (endAction) endAction();
        });
    }
    int LockingLevel() const { return _lockingLevel; }

    void OnClose() override { IBasicScr::RefreshCoveredScreens(true); }
    void OnAndroidBack() override {
        if (_lockingLevel <= 0) this->Close();
    }

    // A copy made from a template takes a missing raycaster from its own object and a missing
    // canvas from its own object or its parents.
    void onAfterClone() override {
        if (!_raycaster) _raycaster = eng::Handle<eng::GraphicRaycaster>(this->template getComponent<eng::GraphicRaycaster>());
        if (!_canvas) _canvas = eng::Handle<eng::Canvas>(this->object().template getComponentInParent<eng::Canvas>());
    }

    void onRectTransformDimensionsChange() override { _safeArea.RefreshSafeArea(); }

protected:
    virtual float AppearAnimationLen() const { return 0.3f; }

    void Refresh() override {}

    eng::Task<void> PageLoading() override {
        _safeArea.RefreshSafeArea();
        SimpleNavigation* navigation = this->Navigation();
        if (!navigation) navigation = SimpleNavigation::Instance();
        const int depth = navigation ? static_cast<int>(navigation->NavigationStack().size()) : 0;
        _canvas->sortingOrder = depth;  // a missing canvas fails the show here
        const float len = AppearAnimationLen();
        if (!(len > 0.0f)) co_return;
        SetLock(true);
        _appearing = true;
        co_await eng::delayMs(static_cast<int>(len * 1000.0f));
    }

    void OnPageLoaded(bool) override {
        if (!_raycaster || !_canvas) return;
        _appearing = false;
        IBasicScr::Internal_OnPageAppearedInvoke(*this);
        IBasicScr::RefreshCoveredScreens(false);
        if (AppearAnimationLen() > 0.0f) SetLock(false);
    }

    void OnResume() override {
        SetVisible(true);
        SetLock(false);
        Refresh();
    }
    void OnSuspend() override { SetLock(true); }

private:
    bool _appearing = false;
    int _lockingLevel = 0;
};

class UIBasicSimple : public BasicScreen<EmptyModel> {};

} // namespace game
