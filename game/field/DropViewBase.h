#pragma once
// A pickup on the field as the field keeps it: an entity bound to its DropData that flies to a
// unit when taken. The screens folder gives it its look and flights.
#include "game/entities/EntityView.h"
#include "game/field/DropData.h"
#include "game/units/IUnitViews.h"

namespace game {

class Unit;

class DropViewBase : public EntityView<DropData, DropViewBase>, public IDropView {
public:
    // Flies to the unit and hands the drop over on arrival; ignored once taken, for a view-only
    // pickup and for a dead unit.
    virtual void OnUnitCollect(Unit& unit) = 0;
};

} // namespace game
