#pragma once
// Stand-ins for the drawing components of lines, trails, sprites and character outlines: they keep
// what would be drawn (points, width curve, colour, sprite) so the game and tests can read it.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {

/// A polyline in world space with a width curve over its length (0 start, 1 end).
class LineRenderer : public Component {
public:
    Color color{1, 1, 1, 1};
    AnimationCurve widthCurve;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void setPositionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0u); }
    glm::vec3 getPosition(int index) const { return positions_.at(static_cast<size_t>(index)); }
    void setPosition(int index, glm::vec3 p) { positions_.at(static_cast<size_t>(index)) = p; }

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("color", color);
    }

private:
    std::vector<glm::vec3> positions_;
};

/// The trail behind a moving object; only its switch and width curve matter headless.
class TrailRenderer : public Component {
public:
    AnimationCurve widthCurve;
    float time = 0.2f;

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("time", time);
    }
};

/// A flat picture in the world, named by its sprite, tinted by a colour.
class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color{1, 1, 1, 1};

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("sprite", sprite);
        v("color", color);
    }
};

/// A character outline with a colour; refresh() re-collects the outlined meshes (counted).
class Outline : public Component {
public:
    Color outlineColor{1, 1, 1, 1};

    void refresh() { ++refreshCount_; }
    int refreshCount() const { return refreshCount_; }

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("outlineColor", outlineColor);
    }

private:
    int refreshCount_ = 0;
};

} // namespace eng
