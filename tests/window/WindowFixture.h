#pragma once
// An engine test with an offscreen window of a small size, and pixel reads of what it drew.
#include <memory>

#include "engine/window/GameWindow.h"
#include "support/EngineTest.h"

namespace windowtest {

struct Rgba {
    int r, g, b, a;
};

class WindowTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::window::WindowOptions options;
        options.width = 200;
        options.height = 400;
        options.offscreen = true;
        std::string error;
        window = eng::window::GameWindow::open(options, error);
        ASSERT_TRUE(window) << error;
    }
    void TearDown() override {
        window.reset();
        EngineTest::TearDown();
    }
    // Draws the frame and reads it back.
    void drawFrame() {
        window->draw();
        pixels = window->painter().readPixels(width, height);
        ASSERT_FALSE(pixels.empty());
    }
    Rgba at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    std::unique_ptr<eng::window::GameWindow> window;
    std::vector<unsigned char> pixels;
    int width = 0;
    int height = 0;
};

} // namespace windowtest
