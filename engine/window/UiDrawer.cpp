/*
 * Walks the shown root canvases from lowest to highest sorting order and paints each object tree
 * depth first, a parent before its children, so later elements cover earlier ones. An object's
 * world corners are first turned into window pixels, then its image goes down and its text over
 * it. Both work on those four corners, ordered bottom-left, top-left, top-right, bottom-right.
 * Only the count of drawn elements outlives a call, and each draw restarts it.
 */
#include "engine/window/UiDrawer.h"
#include "engine/core/StableSort.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/window/Painter.h"
#include "engine/window/RichText.h"

namespace eng::window {

namespace {

constexpr int kSpriteLabelPixels = 11;

Color faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

SDL_Vertex vertex(glm::vec2 p, SDL_Color c) { return {{p.x, p.y}, c, {0, 0}}; }

// Horizontal and vertical placement of a text anchor: 0 start, 0.5 middle, 1 end.
glm::vec2 anchorFactors(TextAnchor a) {
    // The anchors count row by row, three to a row: value 5 gives 5 % 3 = 2 and 5 / 3 = 1, so {1,
    // 0.5}, the right end at middle height. Reordering the enum would break this.
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

} // namespace

std::vector<Canvas*> UiDrawer::rootCanvasesInOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : findObjectsOfType<Canvas>())
        if (canvas->isRootCanvas() && canvas->isShown()) roots.push_back(canvas);
    // Creation order among equals.
    stableInsertionSort(roots, [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

bool UiDrawer::toWindow(const Painter& painter, const Canvas& canvas, const std::array<glm::vec3, 4>& world,
                        std::array<glm::vec2, 4>& out) const {
    const float sx = static_cast<float>(painter.width()) / static_cast<float>(Screen::width());
    const float sy = static_cast<float>(painter.height()) / static_cast<float>(Screen::height());
    const Camera* camera = canvas.eventCamera();
    // Without any camera the world corners are taken as screen pixels already; only a world-space
    // canvas falls back to the main camera.
    if (!camera && canvas.renderMode == RenderMode::WorldSpace) camera = Camera::main();
    for (size_t i = 0; i < 4; ++i) {
        glm::vec3 screen = world[i];
        if (camera) {
            screen = camera->worldToScreenPoint(world[i]);
            // One corner nearer than the near plane drops the whole element; nothing is clipped
            // here.
            if (screen.z < camera->nearClipPlane) return false;
        }
        // Screen y grows upward and window y downward, hence the flip: with a 1080-high screen in
        // a 540-high window, y 270 becomes (1080 - 270) * 0.5 = 405.
        out[i] = {screen.x * sx, (static_cast<float>(Screen::height()) - screen.y) * sy};
        if (!std::isfinite(out[i].x) || !std::isfinite(out[i].y)) return false;
    }
    return true;
}

void UiDrawer::drawImage(Painter& painter, const Image& image, const std::array<glm::vec2, 4>& c, float alpha) {
    const Color color = faded(image.color, alpha);
    const SDL_Color sc = toSdl(color);
    const float fill = image.fillAmount();
    if (sc.a > 0 && fill > 0.0f) {
        // A bar fills from the left edge.
        const glm::vec2 br = c[0] + (c[3] - c[0]) * fill, tr = c[1] + (c[2] - c[1]) * fill;
        // Two triangles share the diagonal from bottom-left to the filled top-right; at fill 0.25
        // a 200-pixel bar ends 50 pixels from its left edge.
        painter.triangles({vertex(c[0], sc), vertex(c[1], sc), vertex(tr, sc), vertex(c[0], sc), vertex(tr, sc),
                           vertex(br, sc)});
        ++drawn_;
    }
    const std::string& sprite = image.activeSprite();
    const float height = std::abs(c[1].y - c[0].y);
    if (!sprite.empty() && height >= kSpriteLabelPixels + 2 && alpha > 0.05f) {
        // Perceived brightness picks black ink on light images and white on dark ones: pure blue
        // gives 0.11, so white.
        const float luminance = 0.3f * image.color.r + 0.59f * image.color.g + 0.11f * image.color.b;
        const Color ink = luminance > 0.5f ? Color{0, 0, 0, 0.45f * alpha} : Color{1, 1, 1, 0.45f * alpha};
        painter.text(sprite, kSpriteLabelPixels, ink, {std::min(c[0].x, c[1].x) + 2.0f, std::min(c[1].y, c[2].y) + 1.0f});
    }
}

void UiDrawer::drawText(Painter& painter, const Text& text, const std::array<glm::vec2, 4>& c, float alpha) {
    const RectTransform& rect = text.rectTransform();
    const float localHeight = rect.rect().height;
    const float boxHeight = std::abs(c[1].y - c[0].y);
    // Pixels per canvas unit: font sizes are in canvas units.
    const float scale = localHeight > 1e-4f ? boxHeight / localHeight : 1.0f;
    const std::vector<TextRun> runs = parseRichText(text.text, faded(text.color, alpha), text.fontSize);

    // Each run measured once; the layout below places them.
    struct Placed {
        const TextRun* run;
        int pixels;
        SDL_Point size;
    };
    struct Line {
        std::vector<Placed> runs;
        float width = 0;
        float height = 0;
    };
    std::vector<Line> lines(1);
    for (const TextRun& run : runs) {
        // A 28-unit font in a box 100 units high and 50 pixels tall has scale 0.5 and is measured
        // at 14 pixels; tiny results are raised to 1.
        const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(run.size) * scale)));
        const SDL_Point size = painter.measure(run.text, px);
        Line& line = lines.back();
        line.runs.push_back({&run, px, size});
        line.width += static_cast<float>(size.x);
        line.height = std::max(line.height, static_cast<float>(size.y));
        // This comes last because growing the vector invalidates `line`.
        if (run.lineEnd) lines.emplace_back();
    }
    float total = 0;
    for (Line& line : lines) {
        // A line that measured no height takes that of the base font, so blank lines keep their
        // spacing.
        if (line.height == 0) line.height = static_cast<float>(painter.measure("", std::max(1, static_cast<int>(text.fontSize * scale))).y);
        total += line.height;
    }
    const float left = std::min(c[0].x, c[1].x), right = std::max(c[2].x, c[3].x);
    const float top = std::min(c[1].y, c[2].y), bottom = std::max(c[0].y, c[3].y);
    const glm::vec2 f = anchorFactors(text.alignment);
    // Spare height is shared out by the anchor: a 100-pixel box with 40 pixels of text at factor
    // 0.5 starts 30 down. Text taller than the box makes the offset negative.
    float y = top + (bottom - top - total) * f.y;
    for (const Line& line : lines) {
        float x = left + (right - left - line.width) * f.x;
        for (const Placed& placed : line.runs) {
            painter.text(placed.run->text, placed.pixels, placed.run->color,
                         {x, y + line.height - static_cast<float>(placed.size.y)});
            x += static_cast<float>(placed.size.x);
        }
        y += line.height;
    }
    ++drawn_;
}

void UiDrawer::drawTree(Painter& painter, Object& object, const Canvas& canvas) {
    if (!object.activeInHierarchy()) return;
    // A disabled nested canvas hides its whole subtree; an enabled one is drawn in tree order with
    // the root canvas's camera.
    if (const auto* nested = object.getComponent<Canvas>(); nested && !nested->enabled()) return;
    const auto* rect = object.getComponent<RectTransform>();
    if (rect) {
        std::array<glm::vec2, 4> corners;
        const auto* image = object.getComponent<Image>();
        const auto* text = object.getComponent<Text>();
        if (((image && image->enabled()) || (text && text->enabled())) &&
            toWindow(painter, canvas, rect->worldCorners(), corners)) {
            const float alpha = CanvasGroup::effectiveAlpha(object);
            if (image && image->enabled()) drawImage(painter, *image, corners, alpha);
            if (text && text->enabled()) drawText(painter, *text, corners, alpha);
        }
    }
    for (const auto& child : object.children()) drawTree(painter, *child, canvas);
}

void UiDrawer::draw(Painter& painter) {
    drawn_ = 0;
    for (Canvas* canvas : rootCanvasesInOrder()) drawTree(painter, canvas->object(), *canvas);
}

} // namespace eng::window
