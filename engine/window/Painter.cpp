/*
 * Draws shapes and text through a borrowed SDL renderer and keeps what is costly to rebuild. Text
 * goes through two caches: fonts_ holds one open font per pixel size, and texts_ holds a finished
 * texture per text, size and colour, stamped by uses_ so that the least recently drawn can be
 * dropped. Shapes are not cached and go to the renderer on each call.
 */
#include "engine/window/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng::window {

namespace {
constexpr size_t kMaxCachedTexts = 1024;

// Clamps first, so out-of-range colours saturate and do not wrap: 1.2 gives 255, and 0.5 gives
// 127.5, rounded to 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
} // namespace

SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

Painter::Painter(SDL_Renderer* renderer, std::string fontFile) : renderer_(renderer), fontFile_(std::move(fontFile)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Must run while the renderer and SDL_ttf are both still up, since the textures belong to one and
// the fonts to the other.
Painter::~Painter() {
    for (auto& [key, cached] : texts_) SDL_DestroyTexture(cached.texture);
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

int Painter::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Painter::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Painter::clear(Color color) {
    const SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void Painter::triangles(const std::vector<SDL_Vertex>& vertices) {
    if (vertices.size() < 3) return;
    // With no index list, each three vertices in a row form a triangle. The count is cut to a
    // multiple of three, so 7 vertices draw 2 triangles.
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size() / 3 * 3), nullptr, 0);
}

void Painter::fillRect(const SDL_FRect& rect, Color color) {
    const SDL_Color c = toSdl(color);
    if (c.a == 0) return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
}

void Painter::line(SDL_FPoint a, SDL_FPoint b, float width, Color color) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Written as a negation so that a NaN length is turned away along with a zero one, before the
    // division below.
    if (!(length > 1e-4f)) return;
    // A quad, so lines keep their width at any angle.
    const float half = std::max(width, 1.0f) * 0.5f;
    // The line's normal, scaled to half the width. From (0, 0) to (10, 0) at width 4 it is (0, 2),
    // so the quad spans y from -2 to 2.
    const float nx = -dy / length * half, ny = dx / length * half;
    const SDL_Color c = toSdl(color);
    const std::vector<SDL_Vertex> quad{
        {{a.x + nx, a.y + ny}, c, {0, 0}}, {{b.x + nx, b.y + ny}, c, {0, 0}}, {{b.x - nx, b.y - ny}, c, {0, 0}},
        {{a.x + nx, a.y + ny}, c, {0, 0}}, {{b.x - nx, b.y - ny}, c, {0, 0}}, {{a.x - nx, a.y - ny}, c, {0, 0}},
    };
    triangles(quad);
}

TTF_Font* Painter::font(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 400);
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    // One failed open stops further tries at any size, so the warning appears once. Sizes already
    // open keep working.
    if (fontFailed_) return nullptr;
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (!f) {
        fontFailed_ = true;
        Log::warning("Window: cannot open the font " + fontFile_ + ": " + TTF_GetError());
        return nullptr;
    }
    fonts_.emplace(pixelSize, f);
    return f;
}

SDL_Point Painter::measure(std::string_view text, int pixelSize) {
    TTF_Font* f = font(pixelSize);
    // Empty text has no width but keeps the font's line height, so a blank line still takes up
    // space.
    if (!f || text.empty()) return {0, f ? TTF_FontHeight(f) : 0};
    int w = 0, h = 0;
    TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
    return {w, h};
}

void Painter::text(std::string_view text, int pixelSize, Color color, SDL_FPoint at) {
    if (text.empty()) return;
    const SDL_Color c = toSdl(color);
    if (c.a == 0) return;
    TextKey key{std::string(text), pixelSize, (Uint32(c.r) << 24) | (Uint32(c.g) << 16) | (Uint32(c.b) << 8) | c.a};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* f = font(pixelSize);
        if (!f) return;
        // Rendered fully opaque; the colour's own alpha is applied once, as the texture's alpha
        // modulation below.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(f, key.text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
        if (!surface) return;
        CachedText cached;
        cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        cached.width = surface->w;
        cached.height = surface->h;
        SDL_FreeSurface(surface);
        if (!cached.texture) return;
        SDL_SetTextureAlphaMod(cached.texture, c.a);
        if (texts_.size() >= kMaxCachedTexts) {
            // Drop the older half; labels that change every frame would otherwise fill memory.
            std::vector<uint64_t> ages;
            for (auto& [k, v] : texts_) ages.push_back(v.lastUse);
            std::nth_element(ages.begin(), ages.begin() + ages.size() / 2, ages.end());
            // Each draw gets its own stamp, so no two entries share an age. With 1024 entries the
            // cut is the 513th oldest, which leaves 511.
            const uint64_t cut = ages[ages.size() / 2];
            for (auto i = texts_.begin(); i != texts_.end();) {
                if (i->second.lastUse <= cut) {
                    SDL_DestroyTexture(i->second.texture);
                    i = texts_.erase(i);
                } else {
                    ++i;
                }
            }
        }
        it = texts_.emplace(std::move(key), cached).first;
    }
    // Stamped on a hit as well as on a new entry, so labels still being drawn stay young and
    // survive the next trim.
    it->second.lastUse = ++uses_;
    const SDL_FRect dst{at.x, at.y, static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
    SDL_RenderCopyF(renderer_, it->second.texture, nullptr, &dst);
}

std::vector<unsigned char> Painter::readPixels(int& width, int& height) const {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // In ABGR8888 the bytes lie in memory as R, G, B, A on a little-endian machine. A zero-sized
    // target gives an empty result, the same as a failed read.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    if (pixels.empty() ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4) != 0)
        return {};
    return pixels;
}

} // namespace eng::window
