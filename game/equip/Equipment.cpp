/*
 * Returns the type by reference, so the empty fallback is static.
 */
#include "game/equip/Equipment.h"

namespace game {

const std::string& EquipmentItem::type() const {
    static const std::string none;
    return prototype ? prototype->type : none;
}

} // namespace game
