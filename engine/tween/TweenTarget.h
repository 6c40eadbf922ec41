#pragma once
// What a tween animates: a value reached through a getter and a setter, the liveness token of the
// thing that holds it (its tweens die silently once it expires) and the holder's address, by which
// kill(target) finds its tweens. Values are float, 2- and 3-vectors or colours.
#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Handle.h"

namespace eng {

template <class V>
concept TweenValue = std::same_as<V, float> || std::same_as<V, glm::vec2> || std::same_as<V, glm::vec3> ||
                     std::same_as<V, Color>;

template <TweenValue V>
struct TweenTarget {
    using Getter = std::function<V()>;
    using Setter = std::function<void(const V&)>;

    const void* id = nullptr;
    std::weak_ptr<const void> life;
    Getter get;
    Setter set;

    TweenTarget() = default;
    TweenTarget(const void* id_, std::weak_ptr<const void> life_, Getter get_, Setter set_)
        : id(id_), life(std::move(life_)), get(std::move(get_)), set(std::move(set_)) {}
    // A value held by the handle's target; the handle gives both identity and liveness.
    template <class T>
    TweenTarget(const Handle<T>& holder, Getter get_, Setter set_)
        : TweenTarget(holder.get(), holder.token(), std::move(get_), std::move(set_)) {}

    bool alive() const { return id != nullptr && !life.expired(); }
};

// Unclamped interpolation; the end values come back exactly.
template <TweenValue V>
V mixValue(const V& a, const V& b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return a + (b - a) * t;
}

} // namespace eng
