/*
 * Plays a hit flash as one tween sequence that grows from nothing, holds, shrinks and destroys its
 * own object. Show is meant for one use per instance, since the object is gone at the end.
 */
#include "game/screens/HitEffect.h"

#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace game {

ENG_REGISTER_COMPONENT(HitEffect);

namespace {
constexpr float kScaleMin = 0.7f;
constexpr float kScaleMax = 1.3f;
} // namespace

void HitEffect::Show(glm::vec3 point, float size) {
    auto& random = eng::Random::instance();
    transform().setPosition(point + eng::kUp * baseOffsetPos + random.insideUnitSphere() * kScatter);
    transform().setLocalScale(glm::vec3(0.0f));
    // With size 1 and the default baseOffsetScale of 1.2, the final scale lies between 0.84 and
    // 1.56.
    const float scale = random.range(kScaleMin, kScaleMax) * size * baseOffsetScale;
    const eng::Handle<eng::Transform> body(transform());
    const eng::Handle<eng::Object> self(object());
    auto seq = eng::tween::sequence();
    seq.append(eng::tween::to(eng::localScaleOf(body), glm::vec3(scale), kPopTime).setEase(eng::Ease::OutBack));
    seq.interval(showTime);
    seq.append(eng::tween::to(eng::localScaleOf(body), glm::vec3(0.0f), kHideTime).setEase(eng::Ease::InCubic));
    // A handle is captured because the object may be destroyed before the sequence ends.
    seq.callback([self] {
        if (eng::Object* o = self.get()) eng::destroy(*o);
    });
}

} // namespace game
