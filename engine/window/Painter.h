#pragma once
// Draws onto an SDL renderer in window pixels (origin top-left): filled triangles with per-vertex
// colour and alpha, rectangles, lines and text in one font at any size. Text textures are cached,
// since most labels stay the same from frame to frame.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/math/Color.h"

namespace eng::window {

SDL_Color toSdl(Color c);

class Painter {
public:
    // The renderer stays the caller's; the font is opened at each size when first used.
    Painter(SDL_Renderer* renderer, std::string fontFile);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const;
    int height() const;

    void clear(Color color);
    void triangles(const std::vector<SDL_Vertex>& vertices);
    void fillRect(const SDL_FRect& rect, Color color);
    void line(SDL_FPoint a, SDL_FPoint b, float width, Color color);

    // Size in pixels of one line of text; zero when the font cannot be opened.
    SDL_Point measure(std::string_view text, int pixelSize);
    // Draws one line of text with its top-left corner at `at`.
    void text(std::string_view text, int pixelSize, Color color, SDL_FPoint at);

    // The frame as RGBA rows from the top; empty when it cannot be read.
    std::vector<unsigned char> readPixels(int& width, int& height) const;

private:
    TTF_Font* font(int pixelSize);
    struct TextKey {
        std::string text;
        int size;
        uint32_t rgba;
        bool operator<(const TextKey& o) const { return std::tie(text, size, rgba) < std::tie(o.text, o.size, o.rgba); }
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastUse = 0;
    };

    SDL_Renderer* renderer_;
    std::string fontFile_;
    std::map<int, TTF_Font*> fonts_;
    std::map<TextKey, CachedText> texts_;
    uint64_t uses_ = 0;
    bool fontFailed_ = false;
};

} // namespace eng::window
