/*
 * Builds the path tween and the sequence, hands ownership to the runner and returns weak handles,
 * so a handle alone keeps nothing alive.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/PathTween.h"
#include "engine/tween/SequenceCore.h"

namespace eng::tween {

Tween path(TweenTarget<glm::vec3> target, std::vector<glm::vec3> waypoints, float duration, int samplesPerSegment) {
    return detail::run(std::make_shared<eng::detail::PathTween>(std::move(target), std::move(waypoints), duration,
                                                                samplesPerSegment));
}

Sequence sequence() {
    auto core = std::make_shared<eng::detail::SequenceCore>();
    // Sequences run linearly; their tweens keep their own eases.
    core->ease = Ease::Linear;
    // Made before the move below, which leaves core empty.
    Sequence handle{std::weak_ptr<eng::detail::TweenCore>(core)};
    TweenRunner::instance().add(std::move(core));
    return handle;
}

} // namespace eng::tween
