/*
 * Flies a UI element to a point and settles its end action through PendingEndActions. Show places
 * the effect at the element, hangs the element under the holder, registers the action and starts
 * Flight. Flight moves the holder frame by frame, then calls OnEnd and destroys the effect. The id
 * in callback links these steps: zero means nothing is left to run.
 */
#include "game/ui/AppendEffect.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Loop.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"

ENG_REGISTER_COMPONENT(game::AppendEffect);

namespace game {

namespace {
constexpr float kParticlesLife = 3.0f;
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
} // namespace

void AppendEffect::Show(eng::Component& element, eng::Handle<eng::Transform> to, std::function<void()> cb,
                        float wait) {
    if (eng::Transform* t = to.get()) Show(element, t->position(), std::move(cb), wait, to);
    else Show(element, startPosition, std::move(cb), wait, {});
}

void AppendEffect::Show(eng::Component& element, glm::vec3 targetPosition, std::function<void()> cb, float wait,
                        eng::Handle<eng::Transform> to) {
    target = std::move(to);
    // No automatic destruction is requested, because Flight destroys the object itself after the
    // delay and the flight.
    BaseEffect::Show(element.transform().position(), false, false);
    if (!holder) holder = eng::Handle<eng::Object>(object());
    element.object().setParent(holder.get());
    element.object().setName("Item");
    PendingEndActions::Instance().Run(callback);  // a second show settles the first one's end
    callback = PendingEndActions::Instance().Add(std::move(cb));
    // Read only after BaseEffect::Show has moved the effect, so the flight starts from the new
    // place.
    startPosition = Holder().position();
    endPosition = targetPosition;
    if (clearZpositionTarget) endPosition.z = 0.0f;
    delay = wait;
    eng::startRoutine(*this, Flight(eng::Handle<AppendEffect>(*this)));
}

eng::Task<void> AppendEffect::Flight(eng::Handle<AppendEffect> self) {
    if (self->delay > 0.0f) co_await eng::waitGame(self->delay);
    float progress = 0.0f;
    eng::Transform* parent = self->transform().parent();
    const glm::vec3 up = self->useParentUpVector && parent ? parent->up() : kWorldUp;
    while (progress < 1.0f) {
        const float live = self->LiveTime;
        // Capped so the curves are evaluated at exactly 1 at the end. With a LiveTime of 0.5, a
        // frame of 0.1 s adds 0.2; a LiveTime of zero or less jumps straight to the end.
        progress = live > 0.0f ? std::min(progress + eng::Time::deltaTime() / live, 1.0f) : 1.0f;
        eng::Transform& h = self->Holder();
        h.setPosition(self->startPosition + (self->endPosition - self->startPosition) * self->positionOffsetCurve.evaluate(progress) +
                      up * self->additionalYOffsetValue * self->additionalYOffsetCurve.evaluate(progress));
        if (!self->scaleDisable) h.setLocalScale(glm::vec3(self->scaleCurve.evaluate(progress)));
        // The wait follows the last step too, leaving the end pose in place for a frame before
        // OnEnd.
        co_await eng::nextFrame();
    }
    self->OnEnd();
    eng::destroy(self->object());
}

void AppendEffect::OnEnd() {
    PendingEndActions::Instance().Run(callback);
    // Cleared because the destruction that follows in Flight leads to onDestroy, which would
    // otherwise run the id again.
    callback = 0;
    if (eng::ParticleSystem* particles = particlesOnDestroy.get()) {
        eng::Object* parent = object().parent();
        // The burst goes under the effect's parent, not the effect, so it outlives the effect.
        eng::Object& burst =
            eng::instantiate(particles->object(), transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
        eng::destroy(burst, kParticlesLife);
    }
    if (eng::Transform* t = target.get())
        if (auto* animator = t->object().getComponent<eng::Animator>()) animator->setTrigger(TRIGGER_APPEND);
}

void AppendEffect::onDestroy() {
    // Torn down before its flight ended: what it hands over still arrives.
    if (callback) PendingEndActions::Instance().Run(callback);
    callback = 0;
}

} // namespace game
