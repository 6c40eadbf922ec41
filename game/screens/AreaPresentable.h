#pragma once
// The info card of an area, shown when the area opens: icon, name, the stars its contracts may
// reach and a "New Location" comment in the area's colour.
#include <memory>

#include "game/mission/AreasConfig.h"
#include "game/screens/IPresentable.h"

namespace game {

class AreaPresentable {
public:
    static std::shared_ptr<IPresentable> AsPresentable(const AreasConfig::AreaInfo& area);
};

} // namespace game
