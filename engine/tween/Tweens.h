#pragma once
// Starting and ending tweens. Every kind animates a TweenTarget (TransformTargets.h and
// UiTargets.h make them for transforms and UI components; any other is a handle, a getter and a
// setter) and returns a weak Tween handle:
//   to     from the target's value when the delay is over, to `end`;
//   from   from `start` (shown at once) back to the value the target had;
//   value  from `start` to `end`, both given;
//   punch  out by `amount` and back in shrinking swings, ending exactly where it started;
//   path   along a Catmull-Rom curve from where the target stands through the waypoints.
// Tweens start moving in the next phase 4, by scaled time unless setUnscaled.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/TransformTargets.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/UiTargets.h"
#include "engine/tween/ValueTween.h"

namespace eng::tween {

namespace detail {
inline Tween run(std::shared_ptr<eng::detail::TweenCore> core) {
    Tween handle{std::weak_ptr<eng::detail::TweenCore>(core)};
    TweenRunner::instance().add(std::move(core));
    return handle;
}
} // namespace detail

template <TweenValue V>
Tween to(TweenTarget<V> target, std::type_identity_t<V> end, float duration) {
    return detail::run(std::make_shared<eng::detail::ValueTween<V>>(std::move(target), end, end, duration, true));
}

template <TweenValue V>
Tween from(TweenTarget<V> target, std::type_identity_t<V> start, float duration) {
    V end = start;
    if (target.alive()) {
        if (target.get) end = target.get();
        if (target.set) target.set(start);
    }
    return detail::run(std::make_shared<eng::detail::ValueTween<V>>(std::move(target), start, end, duration, false));
}

template <TweenValue V>
Tween value(TweenTarget<V> target, std::type_identity_t<V> start, std::type_identity_t<V> end, float duration) {
    return detail::run(std::make_shared<eng::detail::ValueTween<V>>(std::move(target), start, end, duration, false));
}

// vibrato: swings back and forth after the first; elasticity in [0, 1]: how far each backward
// swing goes past the start, relative to the forward one.
template <TweenValue V>
Tween punch(TweenTarget<V> target, std::type_identity_t<V> amount, float duration, int vibrato = 10,
            float elasticity = 1.0f) {
    return detail::run(
        std::make_shared<eng::detail::PunchTween<V>>(std::move(target), amount, duration, vibrato, elasticity));
}

// samplesPerSegment: points per curve segment of the table that keeps the speed even.
Tween path(TweenTarget<glm::vec3> target, std::vector<glm::vec3> waypoints, float duration,
           int samplesPerSegment = 10);

// An empty sequence; fill it before its first phase 4.
Sequence sequence();

// Ends every tween and sequence animating the target (by address, as its TweenTarget names it);
// with complete, each first jumps to its end and runs its callbacks. Returns how many ended.
template <class T>
    requires(!std::is_pointer_v<T>)
int kill(const T& target, bool complete = false) {
    return TweenRunner::instance().killTarget(static_cast<const void*>(&target), complete);
}
template <class T>
int kill(const Handle<T>& target, bool complete = false) {
    const T* t = target.get();
    return t ? TweenRunner::instance().killTarget(static_cast<const void*>(t), complete) : 0;
}
template <TweenValue V>
int kill(const TweenTarget<V>& target, bool complete = false) {
    return target.alive() ? TweenRunner::instance().killTarget(target.id, complete) : 0;
}

} // namespace eng::tween
