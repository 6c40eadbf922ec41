/*
 * Runs the game's picture and input on SDL, with a real window or a memory surface. Each frame,
 * pumpEvents turns SDL events into calls on the shared Input, draw rasterizes the scene on the CPU
 * and lays the UI over it, and present shows the result. The scene reaches the renderer's target
 * through the surface's own pixels or through sceneTexture_, and the UI follows through painter_.
 * The raster, the texture and the engine's Screen all take the size given to open.
 */
#include "engine/window/GameWindow.h"

#include <SDL2/SDL_ttf.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"

namespace eng::window {

namespace {

// Letters and digits are mapped by offset, which relies on KeyCode keeping A to Z and Alpha0 to
// Alpha9 consecutive: SDLK_c is 2 past SDLK_a, so it gives A + 2. A key with no entry gives
// nullopt, and handleKey drops it.
std::optional<KeyCode> keyFor(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return std::nullopt;
    }
}

} // namespace

// Each failure returns early with the reason in error. The half-built window is destroyed on the
// way out, and the destructor releases just what was made so far, which is why the pointers start
// null and the flags false.
std::unique_ptr<GameWindow> GameWindow::open(const WindowOptions& options, std::string& error) {
    if (options.width < 16 || options.height < 16 || options.width > 8192 || options.height > 8192) {
        error = "the window size must be from 16 to 8192 pixels each way";
        return nullptr;
    }
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->width_ = options.width;
    w->height_ = options.height;
    if (options.offscreen) {
        // A software surface needs no video driver at all.
        w->surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (w->surface_) w->renderer_ = SDL_CreateSoftwareRenderer(w->surface_);
        if (!w->renderer_) {
            error = std::string("cannot make an offscreen surface: ") + SDL_GetError();
            return nullptr;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot open a window (") + SDL_GetError() +
                    "); without a display, run with --offscreen";
            return nullptr;
        }
        // Set before the driver check, so that a refusal there still shuts the video subsystem
        // down.
        w->sdlStarted_ = true;
        // SDL falls back to drivers that show nothing when there is no display.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
            error = "cannot open a window: no display (video driver \"" + driver +
                    "\"); without a display, run with --offscreen";
            return nullptr;
        }
        w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, SDL_WINDOW_SHOWN);
        if (w->window_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_PRESENTVSYNC);
        // Second try, in software, when no renderer with vsync can be made for the window.
        if (w->window_ && !w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
        if (!w->renderer_) {
            error = std::string("cannot open a window (") + SDL_GetError() +
                    "); without a display, run with --offscreen";
            return nullptr;
        }
    }
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        return nullptr;
    }
    w->ttfStarted_ = true;
    // Streaming access is what lets draw lock the texture and write its pixels in place.
    w->sceneTexture_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         options.width, options.height);
    if (!w->sceneTexture_) {
        error = std::string("cannot make the scene texture: ") + SDL_GetError();
        return nullptr;
    }
    // Every scene pixel is opaque: a plain copy, not a blend, puts it under the UI.
    SDL_SetTextureBlendMode(w->sceneTexture_, SDL_BLENDMODE_NONE);
    // Must match the texture's size, because finish writes the raster's full width and height into
    // the locked memory.
    w->raster_.resize(options.width, options.height);
    w->painter_ = std::make_unique<Painter>(w->renderer_, options.fontFile.empty() ? SPY_FONT_FILE : options.fontFile);
    Screen::setSize(options.width, options.height);
    return w;
}

// The order matters. The painter goes first, since its cached textures need the renderer and its
// fonts need SDL_ttf. The renderer goes before the window or surface it draws on, and the video
// subsystem goes last.
GameWindow::~GameWindow() {
    painter_.reset();
    if (sceneTexture_) SDL_DestroyTexture(sceneTexture_);
    if (ttfStarted_) TTF_Quit();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::handleKey(const SDL_KeyboardEvent& key, bool down) {
    // The system repeats a held key; dropping the repeats leaves one pressKey for each real press.
    if (key.repeat) return;
    const auto code = keyFor(key.keysym.sym);
    if (!code) return;
    if (down)
        Input::instance().pressKey(*code);
    else
        Input::instance().releaseKey(*code);
}

bool GameWindow::pumpEvents() {
    if (!window_) return true;
    Input& input = Input::instance();
    // Window pixels count down from the top, the engine's screen up from the bottom. With both at
    // 540 by 1056, a click at (100, 56) becomes (100, 1000).
    const auto toScreen = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x) * Screen::width() / width_,
                         static_cast<float>(height_ - y) * Screen::height() / height_);
    };
    bool open = true;
    SDL_Event e;
    // The queue is drained even after a close request, so key and button releases behind it still
    // arrive.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: open = false; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
            break;
        case SDL_KEYDOWN: handleKey(e.key, true); break;
        case SDL_KEYUP: handleKey(e.key, false); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                pointerHeld_ = true;
                input.pointerDown(toScreen(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (pointerHeld_) input.pointerMove(toScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // pointerHeld_ pairs each pointerUp with a pointerDown sent from here; a release whose
            // press was not seen is ignored.
            if (e.button.button == SDL_BUTTON_LEFT && pointerHeld_) {
                pointerHeld_ = false;
                input.pointerUp(toScreen(e.button.x, e.button.y));
            }
            break;
        default: break;
        }
    }
    return open;
}

void GameWindow::draw() {
    // A cinematic shot switches the main camera off for its own: draw through whichever is on.
    const Camera* camera = Camera::main();
    if (!camera)
        if (const auto cameras = Camera::allCameras(); !cameras.empty()) camera = cameras.front();
    raster_.clear(camera ? camera->backgroundColor : Color{0.08f, 0.09f, 0.12f, 1.0f});
    scene_.draw(raster_, camera);
    // The raster packs its pixels as 0xAARRGGBB, so they can be written directly just in this
    // format. Another format, or a failed lock, takes the texture path below.
    if (surface_ && surface_->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // Offscreen the frame is our own surface: the scene goes straight into it, under the UI
        // drawn next, once what the renderer still holds from before has been drawn.
        SDL_RenderFlush(renderer_);
        if (SDL_LockSurface(surface_) == 0) {
            raster_.finish(static_cast<uint32_t*>(surface_->pixels), surface_->pitch / 4);
            SDL_UnlockSurface(surface_);
            ui_.draw(*painter_);
            return;
        }
    }
    // Into the texture's own memory when it lends it, else through a copy.
    void* rows = nullptr;
    int pitch = 0;
    // A locked texture's old contents are not guaranteed. That does no harm, because finish fills
    // whole rows with the background before it draws any triangle.
    if (SDL_LockTexture(sceneTexture_, nullptr, &rows, &pitch) == 0) {
        raster_.finish(static_cast<uint32_t*>(rows), pitch / 4);
        SDL_UnlockTexture(sceneTexture_);
    } else {
        raster_.finish();
        SDL_UpdateTexture(sceneTexture_, nullptr, raster_.pixels().data(), raster_.width() * 4);
    }
    // Covers the whole target without blending, so it also wipes the previous frame and no
    // separate clear is needed.
    SDL_RenderCopy(renderer_, sceneTexture_, nullptr, nullptr);
    ui_.draw(*painter_);
}

void GameWindow::present() {
    if (window_) SDL_RenderPresent(renderer_);
}

// Call it after draw and, with a window, before present: SDL treats the back buffer as invalid
// once it has been presented.
bool GameWindow::saveScreenshot(const std::string& path, std::string& error) const {
    int w = 0, h = 0;
    std::vector<unsigned char> pixels = painter_->readPixels(w, h);
    if (pixels.empty()) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    if (!stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace eng::window
