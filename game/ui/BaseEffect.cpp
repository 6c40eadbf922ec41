/*
 * Places an effect, applies a duration override to its particle system before activating the
 * object, and can schedule the object's destruction.
 */
#include "game/ui/BaseEffect.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"

ENG_REGISTER_COMPONENT(game::BaseEffect);

namespace game {

namespace {

eng::Task<void> DestroyAfter(eng::Handle<eng::Object> effect, int ms) {
    co_await eng::delayMs(ms);
    // The handle is checked after the wait, since the object may have been destroyed by other
    // means.
    if (eng::Object* o = effect.get()) eng::destroy(*o);
}

} // namespace

void BaseEffect::Show(glm::vec3 position, bool useOffset, bool autoDestroy) {
    eng::ParticleSystem* particle = getComponent<eng::ParticleSystem>();
    if (useOffset) position.z = Offset;
    transform().setPosition(position);
    SetupParticle(particle);
    object().setActive(true);
    // LiveTime is in seconds and the delay in milliseconds: 5.0 becomes 5000.
    if (autoDestroy) eng::spawn(DestroyAfter(eng::Handle<eng::Object>(object()), static_cast<int>(LiveTime * 1000.0f)));
}

void BaseEffect::SetupParticle(eng::ParticleSystem* particle) {
    if (!particle || !overrideDuration) return;
    particle->stop();
    particle->duration = *overrideDuration;
    particle->play();
}

} // namespace game
