/*
 * Each function pairs a getter and a setter for one property and hands them to onTransform, which
 * wraps them with a lookup of the transform on every call. A missing transform reads as a zero
 * value and swallows writes.
 */
#include "engine/tween/TransformTargets.h"

#include <utility>

#include "engine/math/Rotation.h"

namespace eng {

namespace {
int index(Axis axis) { return axis == Axis::X ? 0 : (axis == Axis::Y ? 1 : 2); }

// Reads and writes go through the handle, so a transform gone in between is left alone.
template <class Get, class Set>
auto onTransform(const Handle<Transform>& h, Get get, Set set) {
    using V = decltype(get(std::declval<Transform&>()));
    // V comes from the getter's return type. The getters return by value, so a tween's start value
    // is a copy and not a view into the transform.
    return TweenTarget<V>(
        h,
        [h, get]() -> V {
            Transform* t = h.get();
            return t ? get(*t) : V{};
        },
        [h, set](const V& v) {
            if (Transform* t = h.get()) set(*t, v);
        });
}
} // namespace

TweenTarget<glm::vec3> positionOf(const Handle<Transform>& transform) {
    return onTransform(
        transform, [](Transform& t) { return t.position(); }, [](Transform& t, glm::vec3 v) { t.setPosition(v); });
}

TweenTarget<glm::vec3> localPositionOf(const Handle<Transform>& transform) {
    return onTransform(
        transform, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, glm::vec3 v) { t.setLocalPosition(v); });
}

TweenTarget<float> axisOf(const Handle<Transform>& transform, Axis axis, Space space) {
    // Captured by value below, because the lambdas outlive this call.
    const int i = index(axis);
    if (space == Space::World)
        return onTransform(
            transform, [i](Transform& t) { return t.position()[i]; },
            [i](Transform& t, float v) {
                // The whole position is read again at each write and only one coordinate replaced,
                // so tweens on different axes of the same transform can run side by side.
                glm::vec3 p = t.position();
                p[i] = v;
                t.setPosition(p);
            });
    return onTransform(
        transform, [i](Transform& t) { return t.localPosition()[i]; },
        [i](Transform& t, float v) {
            glm::vec3 p = t.localPosition();
            p[i] = v;
            t.setLocalPosition(p);
        });
}

TweenTarget<float> rotationZOf(const Handle<Transform>& transform) {
    return onTransform(
        transform,
        [](Transform& t) {
            // An angle of 350 reads as -10, so a tween to 0 turns by 10 degrees instead of 350;
            // exactly 180 stays 180.
            const float z = t.localEulerAngles().z;
            return z > 180.0f ? z - 360.0f : z;
        },
        [](Transform& t, float degrees) {
            // The x and y angles are fetched at write time, so changes made to them while the
            // tween runs are carried along.
            const glm::vec3 e = t.localEulerAngles();
            t.setLocalRotation(euler(e.x, e.y, degrees));
        });
}

TweenTarget<glm::vec3> localScaleOf(const Handle<Transform>& transform) {
    return onTransform(
        transform, [](Transform& t) { return t.localScale(); }, [](Transform& t, glm::vec3 v) { t.setLocalScale(v); });
}

} // namespace eng
