#pragma once
// A flat picture on its object, facing the camera's plane: a size in local units, a tint and
// mirroring on either axis. Headless: it keeps these and reports its bounds for visibility.
#include <string>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace eng {

class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    glm::vec2 size{1.0f, 1.0f};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;

    Bounds worldBounds() const override;

    template <class V>
    void describe(V& v) {
        Renderer::describe(v);
        v("sprite", sprite);
        v("size", size);
        v("color", color);
        v("flipX", flipX);
        v("flipY", flipY);
    }
};

} // namespace eng
