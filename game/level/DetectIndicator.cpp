/*
 * Builds one tween sequence that shows the rings, shrinks the whole object and finally removes it.
 * Parts without a handle are left out.
 */
#include "game/level/DetectIndicator.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/level/RingTweens.h"

namespace game {

ENG_REGISTER_COMPONENT(DetectIndicator);

void DetectIndicator::Push(ISpyField&, float radius) {
    // With baseRadius 1 and radius 5, the base image grows from 0 to 1.5 and the border closes in
    // from 10 to 3.5.
    const float r = baseRadius * radius;
    auto seq = eng::tween::sequence();
    if (canvas) seq.append(eng::tween::to(eng::alphaOf(canvas), 1.0f, showTime));
    if (baseImage)
        seq.join(eng::tween::value(RingTweens::ScaleOf(baseImage->object()), glm::vec3(0.0f), glm::vec3(0.3f * r), showTime)
                     .setEase(eng::Ease::OutCubic));
    if (borderImage)
        seq.join(eng::tween::value(RingTweens::ScaleOf(borderImage->object()), glm::vec3(2.0f * r), glm::vec3(0.7f * r),
                                   showTime)
                     .setEase(eng::Ease::OutBack));
    if (canvas)
        seq.append(eng::tween::to(eng::alphaOf(canvas), 0.0f, showTime / 2.0f));
    else
        seq.interval(showTime / 2.0f);
    // Joins the stage just appended; without a canvas, the interval provides that stage, so
    // shrinking still follows the showing.
    seq.join(eng::tween::to(RingTweens::ScaleOf(object()), glm::vec3(0.0f), showTime / 2.0f).setEase(eng::Ease::InCubic));
    RingTweens::DestroyAtEnd(seq, object());
}

} // namespace game
