#pragma once
// A shot's tracer: a line that grows from the muzzle to the aim over one duration and then shrinks
// from the start; during the kill-cam a bullet model flies at its head.
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class LineRenderer;
class Transform;
} // namespace eng

namespace game {

class ICinematicController;

class AnimatedLineRenderer : public eng::Component {
public:
    eng::Handle<eng::LineRenderer> line;
    glm::vec3 startPos{0.0f}, endPos{0.0f};
    float duration = 1;
    float startWidth = 0.2f;
    float endWidth = 0;
    eng::Handle<eng::Transform> bulletTransform;
    ICinematicController* cinematic = nullptr;
    bool isCinematicActiveCached = false;
    float elapsed = 0;
    bool isStarted = false;
    float traceProccess = 0;

    void Set(glm::vec3 start, glm::vec3 end, float dur, eng::Color color, ICinematicController* cinematicController);
    void UpdateCinematicRender(bool init);
    void update() override;

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("startWidth", startWidth);
        v("endWidth", endWidth);
        v("bulletTransform", bulletTransform);
    }
};

} // namespace game
