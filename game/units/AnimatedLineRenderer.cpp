/*
 * Animates one shot's line on a clock started by Set: traceProccess runs from 0 to 1 while the
 * head travels, and above 1 the tail follows. Each update advances the clock and settles the
 * bullet's visibility before moving it.
 */
#include "game/units/AnimatedLineRenderer.h"

#include "engine/core/Loop.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vectors.h"
#include "engine/render/LineRenderers.h"
#include "engine/scene/Scene.h"
#include "game/units/ICinematicController.h"

namespace game {

ENG_REGISTER_COMPONENT(AnimatedLineRenderer);

void AnimatedLineRenderer::Set(glm::vec3 start, glm::vec3 end, float dur, eng::Color color,
                               ICinematicController* cinematicController) {
    line = eng::Handle<eng::LineRenderer>(object().getComponent<eng::LineRenderer>());
    startPos = start;
    endPos = end;
    duration = dur;
    isStarted = true;
    if (eng::LineRenderer* l = line.get()) {
        l->color = color;
        l->setPositionCount(2);
        l->setPosition(0, start);
        // Both points begin at the start, so no full line shows before the first update.
        l->setPosition(1, start);
        l->widthCurve = eng::AnimationCurve::linear(0, startWidth, 1, endWidth);
    }
    cinematic = cinematicController;
    UpdateCinematicRender(true);
    eng::destroy(object(), 1.5f * dur);
}

void AnimatedLineRenderer::UpdateCinematicRender(bool init) {
    // Without a controller the bullet model is left as it is.
    if (!cinematic) return;
    const bool shown = cinematic->isActive() && traceProccess < 1;
    // The init call passes even when the cached value already matches, so the bullet gets its
    // rotation and state once.
    if (!init && shown == isCinematicActiveCached) return;
    isCinematicActiveCached = shown;
    eng::Transform* bullet = bulletTransform.get();
    if (!bullet) return;
    if (init) bullet->setRotation(eng::lookRotation(endPos - startPos));
    bullet->object().setActive(shown);
}

void AnimatedLineRenderer::update() {
    if (!isStarted) return;
    elapsed += eng::Time::deltaTime();
    // A duration of zero or less counts as past the end, which avoids the division.
    traceProccess = duration > 0 ? elapsed / duration : 2.0f;
    UpdateCinematicRender(false);
    eng::LineRenderer* l = line.get();
    if (!l || l->positionCount() < 2) return;
    if (traceProccess <= 1) {
        const glm::vec3 head = startPos + (endPos - startPos) * eng::clamp01(traceProccess);
        l->setPosition(1, head);
        if (eng::Transform* bullet = bulletTransform.get(); bullet && bullet->object().activeSelf())
            bullet->setPosition(head);
    } else {
        l->setPosition(0, startPos + (endPos - startPos) * eng::clamp01(traceProccess - 1));
    }
}

} // namespace game
