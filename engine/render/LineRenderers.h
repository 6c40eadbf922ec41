#pragma once
// Stand-ins for trails and character outlines, with the line and sprite renderers beside them: they
// keep what would be drawn so the game and tests can read it.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace eng {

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
