#pragma once
// A navigation with the scene-root layer, built in code: the layer's fader is a canvas group on a
// child that starts inactive, and a test double pushes the in-game and lobby screens.
#include <memory>
#include <string>
#include <vector>

#include "../UiScreenFixtures.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/BasicLayer.h"
#include "game/screens/ILayerScreens.h"

namespace screenstest {

using uiframetest::Card;

class GameCard : public uiframetest::Recording<game::BasicScreen<game::GameContext>> {};
class LobbyCard : public uiframetest::Recording<game::BasicScreen<game::EmptyModel>> {};

// Pushes the two stand-in screens; a screen it has no template for is not pushed.
class LayerScreensDouble : public game::ILayerScreens {
public:
    game::IUIScreen* PushGameScreen(game::SimpleNavigation& navigation, std::shared_ptr<game::GameContext> game) override {
        ++gamePushes;
        return navigation.Push<GameCard>(std::move(game));
    }
    game::IUIScreen* PushLobbyScreen(game::SimpleNavigation& navigation) override {
        ++lobbyPushes;
        return navigation.Push<LobbyCard>(nullptr);
    }
    int gamePushes = 0;
    int lobbyPushes = 0;
};

struct LayerOptions {
    bool fader = true;
    bool cameraOnRoot = false;
};

class LayerFixture : public uiframetest::NavFixture {
protected:
    using Options = LayerOptions;

    // The navigation with the card screens, the game and lobby stand-ins and the layer.
    game::SimpleNavigation& makeLayered(Options options = {}) {
        std::vector<eng::Object*> templates{&screenTemplate<uiframetest::CardScreen>("A").object(),
                                            &screenTemplate<uiframetest::CoverScreen>("C", true).object(),
                                            &screenTemplate<GameCard>("Game", true).object(),
                                            &screenTemplate<LobbyCard>("Lobby", true).object()};
        eng::Object& layer = eng::Scene::instance().createTemplate("Layer");
        layer.addComponent<eng::RectTransform>().setAnchors({0, 0}, {1, 1});
        auto& panel = layer.addComponent<eng::Canvas>();
        panel.sortingOrder = 500;
        auto& basic = layer.addComponent<game::BasicLayer>();
        basic._topPanel = eng::Handle<eng::Canvas>(panel);
        basic._buttonClick = "click";
        basic._buttonTouch = "touch";
        if (options.fader) {
            eng::Object& fader = eng::Scene::instance().createTemplate("Fader");
            fader.setParent(&layer, false);
            fader.addComponent<eng::RectTransform>().setAnchors({0, 0}, {1, 1});
            basic._fader = eng::Handle<eng::CanvasGroup>(fader.addComponent<eng::CanvasGroup>());
            fader.setActive(false);
        }
        eng::Scene::instance().load([&] {
            eng::Object& cameraObject = eng::createObject("Camera");
            cameraObject.setTag("MainCamera");
            camera = eng::Handle<eng::Camera>(cameraObject.addComponent<eng::Camera>());
        });
        game::SimpleNavigation& nav = makeNavigation(templates);
        nav.basicLayer = eng::Handle<eng::Object>(layer);
        nav.getComponent<eng::CanvasScaler>()->referenceResolution = {1080.0f, 1920.0f};  // as an editor left it
        if (options.cameraOnRoot) {
            auto* root = nav.getComponent<eng::Canvas>();
            root->worldCamera = eng::Handle<eng::Camera>(eng::createObject("Other").addComponent<eng::Camera>());
        }
        // The navigation copies the layer when it is created; here it is created already.
        this->layer = eng::Handle<game::BasicLayer>(*eng::instantiate(layer, &nav.Content().object()).getComponent<game::BasicLayer>());
        this->layer->screens = screens;
        frames(1);
        return nav;
    }

    float alpha() const { return layer->_fader->alpha; }
    bool faderOn() const { return layer->_fader->object().activeSelf(); }
    // Advances real time in steps of dt.
    void seconds(float s, float dt = 0.01f) {
        const float end = eng::Time::unscaledTime() + s;
        while (eng::Time::unscaledTime() < end - 1e-4f) frames(1, dt);
    }

    std::shared_ptr<LayerScreensDouble> screens = std::make_shared<LayerScreensDouble>();
    eng::Handle<game::BasicLayer> layer;
    eng::Handle<eng::Camera> camera;
};

} // namespace screenstest
