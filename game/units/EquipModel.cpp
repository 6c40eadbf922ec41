/*
 * Turns the local shot point into a world position and switches the muffler part by the unit's
 * stats.
 */
#include "game/units/EquipModel.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/units/StatsMediator.h"
#include "game/units/Unit.h"

namespace game {

ENG_REGISTER_COMPONENT(EquipModel);

glm::vec3 EquipModel::shotPoint() const { return transform().transformPoint(shotPointPos); }

void EquipModel::Setup(Unit& self) {
    // Without stats the muffler is hidden too.
    if (eng::Object* muffler = mufflerModel.get()) muffler->setActive(self.stats && self.stats->mufflerPower > 0);
}

} // namespace game
