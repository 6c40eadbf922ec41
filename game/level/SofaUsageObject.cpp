/*
 * Decides whether the user reads, then starts the ordinary use.
 */
#include "game/level/SofaUsageObject.h"

#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "game/units/Unit.h"

namespace game {

ENG_REGISTER_COMPONENT(SofaUsageObject);

void SofaUsageObject::OnStartUsage(Unit& subject, Proccess& process) {
    isGetNewsPaper = subject.isPlayer || eng::Random::instance().value() < kGuardNewspaperChance;
    if (isGetNewsPaper && newspaperAvatar) subject.EquipAvatarSet(newspaperAvatar);
    // Must follow the choice above: the base call reads hiddingPower(), which depends on
    // isGetNewsPaper.
    UsageObject::OnStartUsage(subject, process);
}

} // namespace game
