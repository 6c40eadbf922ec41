/*
 * Builds the hit text; a set damage wins over the message, even when it is 0.
 */
#include "game/units/HitInfo.h"

#include "engine/core/Format.h"

namespace game {

std::string HitInfo::textValue() const {
    const std::string shown = damage ? eng::format("-{0:n0}", *damage) : text;
    return isPlayer ? ColorizePlayer(shown) : shown;
}

std::string HitInfo::ColorizePlayer(const std::string& text) { return "<color=red>" + text + "</color>"; }

} // namespace game
