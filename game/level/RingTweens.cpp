/*
 * Builds the scale target and end-of-sequence removal through handles instead of bare references.
 */
#include "game/level/RingTweens.h"

#include "engine/scene/Scene.h"
#include "engine/tween/TransformTargets.h"

namespace game::RingTweens {

eng::TweenTarget<glm::vec3> ScaleOf(eng::Object& object) {
    return eng::localScaleOf(eng::Handle<eng::Transform>(&object.transform(), object.lifeToken()));
}

void DestroyAtEnd(eng::Sequence& sequence, eng::Object& object) {
    // Captures a handle because the object may be gone before the callback runs.
    sequence.callback([ring = eng::Handle<eng::Object>(&object)] {
        if (auto* o = ring.get()) eng::destroy(*o);
    });
}

} // namespace game::RingTweens
