#pragma once
// The desktop face of the engine: a window (or, offscreen, a software surface of the same size)
// that shows the scene through the main camera with the UI canvases on top, and turns the mouse,
// the keyboard and the window's close button into the engine's input. The engine's screen takes
// the window's size, so the game lays out its UI for it as it would for a phone.
#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/window/Painter.h"
#include "engine/window/Rasterizer.h"
#include "engine/window/SceneDrawer.h"
#include "engine/window/UiDrawer.h"

namespace eng::window {

struct WindowOptions {
    int width = 540;
    int height = 1056;
    bool offscreen = false;
    std::string title = "spy";
    std::string fontFile;  // empty: the built-in default
};

class GameWindow {
public:
    // Opens the window; none, with the reason in `error`, when it cannot (no display, say).
    static std::unique_ptr<GameWindow> open(const WindowOptions& options, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Feeds the events that came since the last call into the engine's input; false once the
    // window was asked to close.
    bool pumpEvents();
    // Draws the current frame: the scene, then the UI.
    void draw();
    // Shows what was drawn (nothing to do offscreen).
    void present();
    bool saveScreenshot(const std::string& path, std::string& error) const;

    int width() const { return width_; }
    int height() const { return height_; }
    const SceneDrawer& scene() const { return scene_; }
    const UiDrawer& ui() const { return ui_; }
    Painter& painter() { return *painter_; }
    const Rasterizer& raster() const { return raster_; }

private:
    GameWindow() = default;
    void handleKey(const SDL_KeyboardEvent& key, bool down);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* sceneTexture_ = nullptr;
    std::unique_ptr<Painter> painter_;
    Rasterizer raster_;
    SceneDrawer scene_;
    UiDrawer ui_;
    int width_ = 0;
    int height_ = 0;
    bool pointerHeld_ = false;
    bool sdlStarted_ = false;
    bool ttfStarted_ = false;
};

} // namespace eng::window
