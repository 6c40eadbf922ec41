#pragma once
// Shared steps of the rings' show sequences: a scale target on an object and the removal of the
// ring's object once its sequence is over.
#include <glm/vec3.hpp>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace game::RingTweens {

eng::TweenTarget<glm::vec3> ScaleOf(eng::Object& object);
// Destroys the object at the sequence's end, only while it still lives.
void DestroyAtEnd(eng::Sequence& sequence, eng::Object& object);

} // namespace game::RingTweens
