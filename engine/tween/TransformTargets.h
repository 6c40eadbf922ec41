#pragma once
// Tween targets on a transform: world or local position, one axis of either, the turn about the
// local z axis, and local scale. Each holds the transform weakly and answers kill(transform).
#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenTarget.h"

namespace eng {

enum class Axis { X, Y, Z };

TweenTarget<glm::vec3> positionOf(const Handle<Transform>& transform);
TweenTarget<glm::vec3> localPositionOf(const Handle<Transform>& transform);
// One coordinate of the position; Space::Self is the local position, Space::World the world one.
TweenTarget<float> axisOf(const Handle<Transform>& transform, Axis axis, Space space = Space::Self);
// The local turn about z in degrees, read in (-180, 180]; x and y turns are kept.
TweenTarget<float> rotationZOf(const Handle<Transform>& transform);
TweenTarget<glm::vec3> localScaleOf(const Handle<Transform>& transform);

} // namespace eng
