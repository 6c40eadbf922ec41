#pragma once
// The scene-root layer above every screen: the full-screen fader that covers each move between
// lobby, pre-game and mission, the root canvas set-up, the shared button sounds, and the two
// scene-level moves (into a mission and back to the lobby). Fades run in unscaled time, so a
// slowed or stopped game still fades.
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/SceneSingleton.h"
#include "game/mission/GameContext.h"
#include "game/screens/ILayerScreens.h"
#include "game/ui/IBasicScr.h"

namespace game {

class BasicLayer : public SceneSingleton<BasicLayer> {
public:
    // Seconds of each fade half.
    static constexpr float _Dur = 0.3f;

    eng::Handle<eng::Canvas> _topPanel;
    // Active only while a fade runs.
    eng::Handle<eng::CanvasGroup> _fader;
    // Sound keys; empty plays nothing.
    std::string _buttonClick;
    std::string _buttonTouch;
    // Found on the root canvas when unset.
    eng::Handle<eng::CanvasScaler> _scaler;
    // Who pushes the in-game screen and the lobby; without it a move only pops.
    std::shared_ptr<ILayerScreens> screens;

    template <class V>
    void describe(V& v) {
        v("_topPanel", _topPanel);
        v("_fader", _fader);
        v("_buttonClick", _buttonClick);
        v("_buttonTouch", _buttonTouch);
        v("_scaler", _scaler);
    }

    static glm::vec2 GetReferenceResolution() { return {1125.0f, 2200.0f}; }

    // Fades out, pops every screen, pushes the in-game screen with the hand-over and fades in once
    // a screen has appeared.
    void GoToGame(std::shared_ptr<GameContext> game);
    // The same, pushing the lobby.
    void ToLobby();
    // Covers the screen in _Dur, runs doThis, then either uncovers in _Dur or, with
    // waitScreenLoaded, stays covered until a screen reports it has appeared. Without a fader or
    // an action, runs the action at once.
    void FadeWithAction(std::function<void()> doThis, bool waitScreenLoaded);
    void SetupCanvas();

    static void PlayClick();
    void PlayClickButton();
    void PlayTouch();

    eng::Canvas* RootCanvas() const { return _rootCanvas.get(); }
    // Waiting fades still subscribed to screen appearances.
    size_t WaitingFades() const { return waiting_; }

    void start() override;
    void onDestroy() override;

private:
    using PushStep = std::function<IUIScreen*(SimpleNavigation&)>;

    void FadeToScreen(PushStep push);
    static eng::Task<void> PopAllAndPush(eng::Handle<BasicLayer> self, PushStep push);
    void UnfadeWhenLoaded(IBasicScr& scr);
    void StopWaiting();
    // Lifts the cover from its alpha now and switches the fader off.
    void Unfade();
    // A move that went wrong: the cover must not stay up for good.
    void Recover(const std::string& reason, bool wasWaiting);

    eng::Handle<eng::Canvas> _rootCanvas;
    std::function<void()> toLobbyAction;
    size_t waiting_ = 0;
};

} // namespace game
