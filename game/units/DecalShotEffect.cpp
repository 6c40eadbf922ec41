/*
 * Places a bullet hole on a surface and runs its life as one tween sequence that ends by
 * destroying the object. awake finds the sprite renderer that Show needs, and Show sets place,
 * look and tweens before it activates the object. Clear ends the same sequence early.
 */
#include "game/units/DecalShotEffect.h"

#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/render/LineRenderers.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/units/ColorExt.h"

namespace game {

ENG_REGISTER_COMPONENT(DecalShotEffect);

void DecalShotEffect::awake() { _sr = eng::Handle<eng::SpriteRenderer>(object().getComponent<eng::SpriteRenderer>()); }

void DecalShotEffect::Show(glm::vec3 position, glm::vec3 normal) {
    eng::Random& rnd = eng::Random::instance();
    eng::SpriteRenderer* sr = _sr.get();
    if (sr && !variants.empty())
        sr->sprite = variants[static_cast<size_t>(rnd.range(0, static_cast<int32_t>(variants.size())))];
    eng::Transform& t = transform();
    // The small offset along the normal keeps the decal out of the surface's own plane.
    t.setPosition(position + 0.005f * normal);
    t.setRotation(eng::lookRotation(-normal));
    t.setLocalScale(t.localScale() * rnd.range(0.85f, 1.15f));
    if (randomYaw) t.setRotation(t.rotation() * eng::euler(0.0f, 0.0f, rnd.range(0.0f, 360.0f)));
    // Alpha starts at 0 because the sequence waits 0.1 s before the fade-in.
    if (sr) sr->color = ColorExt::WithA(sr->color, 0);
    fadeTween.kill();
    const eng::Handle<eng::SpriteRenderer> h = _sr;
    const eng::TweenTarget<float> alpha(
        h, [h] { return h->color.a; }, [h](const float& a) { h->color = ColorExt::WithA(h->color, a); });
    const eng::Handle<eng::Transform> th(t);
    const eng::Handle<eng::Object> self(object());
    fadeTween = eng::tween::sequence();
    // With a lifeTime of 10 the run takes about 13.6 s: 0.1 waiting, 0.17 for the punch, 10 shown
    // and 3.33 fading.
    fadeTween.interval(0.1f)
        .append(eng::tween::to(alpha, 1.0f, 0.1f))
        .join(eng::tween::punch(eng::localScaleOf(th), t.localScale() * 1.33f, 0.17f, 1, 0.0f))
        .interval(lifeTime)
        .append(eng::tween::to(alpha, 0.0f, lifeTime / 3).setEase(eng::Ease::Linear))
        .callback([self] {
            if (eng::Object* o = self.get()) eng::destroy(*o);
        });
    object().setActive(true);
}

void DecalShotEffect::Clear() {
    if (fadeTween.isActive()) fadeTween.complete();
    else eng::destroy(object());
}

} // namespace game
