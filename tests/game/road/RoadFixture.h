#pragma once
// The whole game scene from the default data, driven like a player: frames of the virtual clock,
// the joystick axes held, debug keys pressed, and waits for the screen on top.
#include <functional>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "game/screens/GameScene.h"
#include "game/screens/PresentationScreen.h"
#include "game/ui/SimpleNavigation.h"
#include "support/EngineTest.h"

namespace roadtest {

class RoadTest : public spytest::EngineTest {
protected:
    void TearDown() override {
        scene.reset();
        EngineTest::TearDown();
    }
    // A fresh scene on the same data directory, as a new start of the program.
    void startProgram() {
        scene.reset();
        eng::Engine::reset();
        eng::Paths::setPersistentDataPath(dir.string());
        eng::Paths::setDataPath(SPY_DATA_DIR);
        scene = game::GameScene::Load();
        ASSERT_NE(scene, nullptr);
    }
    // Frames; the player taps away each info card (goal hints, the medicine) once it is up.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            scene->Step(kFrame);
            auto* card = topAs<game::PresentationInGameScreen>();
            if (card && card != closedCard.get() && !card->IsAppearing()) {
                closedCard = eng::Handle<game::PresentationInGameScreen>(*card);
                card->OnCloseButton();
            }
        }
    }
    // Steps until done() holds, at most `seconds` of game time; false when it never did.
    bool stepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) + 1; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    game::IUIScreen* top() const { return scene->Navigation() ? scene->Navigation()->LastScreen() : nullptr; }
    template <class T>
    T* topAs() const {
        return dynamic_cast<T*>(top());
    }
    template <class T>
    bool waitForTop(float seconds = 5) {
        return stepUntil([this] { return topAs<T>() != nullptr; }, seconds);
    }
    void pressKey(eng::KeyCode key) {
        eng::Input::instance().pressKey(key);
        step();
        eng::Input::instance().releaseKey(key);
        step();
    }
    void holdAxes(float horizontal, float vertical) {
        eng::Input::instance().setAxis("Horizontal", horizontal);
        eng::Input::instance().setAxis("Vertical", vertical);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    std::unique_ptr<game::GameScene> scene;
    eng::Handle<game::PresentationInGameScreen> closedCard;
};

} // namespace roadtest
