#include "game/equip/EffectBase.h"

#include "engine/scene/Routine.h"
#include "engine/tasks/Waits.h"
#include "game/core/ElementManager.h"

namespace game {

namespace {
// Bound to the effect's activity: a release or a disable in between cancels it.
eng::Task<void> DisableAfter(eng::Handle<EffectBase> effect, float seconds) {
    co_await eng::waitGame(seconds);
    if (EffectBase* e = effect.get()) e->Disable();
}
} // namespace

void EffectBase::onEnable() { eng::startRoutine(*this, DisableAfter(eng::Handle<EffectBase>(*this), liveTime)); }

void EffectBase::Disable() { ElementManager::Instance().RemoveElement(*this, false); }

} // namespace game
