#pragma once
// The whole game scene from the default data, driven like a player: frames of the virtual clock,
// a screen's buttons pressed by name, the joystick axes held, and waits for the screen on top.
#include <functional>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "game/screens/GameScene.h"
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
        eng::Log::addSink(log);
        eng::Paths::setPersistentDataPath(dir.string());
        eng::Paths::setDataPath(SPY_DATA_DIR);
        scene = game::GameScene::Load();
        ASSERT_NE(scene, nullptr);
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) scene->Step(kFrame);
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
    // Presses the first shown, interactable button of that object name under the top screen.
    bool pressButton(const std::string& name) {
        auto* screen = dynamic_cast<eng::Component*>(top());
        if (!screen) return false;
        for (eng::Button* b : screen->object().getComponentsInChildren<eng::Button>(false))
            if (b->object().name() == name && b->press()) return true;
        return false;
    }
    void holdAxes(float horizontal, float vertical) {
        eng::Input::instance().setAxis("Horizontal", horizontal);
        eng::Input::instance().setAxis("Vertical", vertical);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    std::unique_ptr<game::GameScene> scene;
};

} // namespace roadtest
