/*
 * Carries a caller's count into the particle system's first burst: Show stores it before handing
 * over to the base effect, and SetupParticle writes whatever count is stored when it runs.
 */
#include "game/ui/BurshEffect.h"

#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Scene.h"

ENG_REGISTER_COMPONENT(game::BurshEffect);

namespace game {

void BurshEffect::Show(glm::vec3 position, int count) {
    if (!pointTag.empty()) {
        if (eng::Object* point = eng::Scene::instance().findWithTag(pointTag))
            position = point->transform().position();
        else
            eng::Log::warning("Effect '" + object().name() + "': no scene object tagged '" + pointTag +
                              "'; shown at the given position");
    }
    countValue = count;
    BaseEffect::Show(position, true, true);
}

void BurshEffect::SetupParticle(eng::ParticleSystem* particle) {
    BaseEffect::SetupParticle(particle);
    if (!particle) return;
    auto& bursts = particle->bursts;
    // Here the count sets how often the existing first burst repeats, and with no bursts nothing
    // changes. Otherwise the first burst is replaced whole: a count of 8 gives 8 particles at time
    // 0, and later bursts stay.
    if (counterType == CounterType::EmmisionRepeat) {
        if (!bursts.empty()) bursts.front().cycleCount = countValue;
        return;
    }
    eng::ParticleBurst burst;
    burst.time = 0.0f;
    burst.count = countValue;
    if (bursts.empty()) bursts.push_back(burst);
    else bursts.front() = burst;
}

} // namespace game
