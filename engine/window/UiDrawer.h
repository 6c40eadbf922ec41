#pragma once
// Draws the UI canvases over the scene, in their sorting order and, inside a canvas, in tree
// order: images as filled quads in their colour (the game ships no art, so a sprite shows as its
// name in small letters), bars by their fill amount, texts in the font with their size, colour,
// alignment and colour/size tags, everything faded by its canvas groups.
#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace eng {
class Canvas;
class Image;
class Object;
class Text;
}

namespace eng::window {

class Painter;

class UiDrawer {
public:
    void draw(Painter& painter);
    size_t elementsDrawn() const { return drawn_; }

    // The canvases to draw, lowest sorting order first (creation order among equals).
    static std::vector<Canvas*> rootCanvasesInOrder();

private:
    void drawTree(Painter& painter, Object& object, const Canvas& canvas);
    void drawImage(Painter& painter, const Image& image, const std::array<glm::vec2, 4>& corners, float alpha);
    void drawText(Painter& painter, const Text& text, const std::array<glm::vec2, 4>& corners, float alpha);
    // Window pixels of the rectangle's corners (bottom-left, top-left, top-right, bottom-right).
    bool toWindow(const Painter& painter, const Canvas& canvas, const std::array<glm::vec3, 4>& world,
                  std::array<glm::vec2, 4>& out) const;

    size_t drawn_ = 0;
};

} // namespace eng::window
