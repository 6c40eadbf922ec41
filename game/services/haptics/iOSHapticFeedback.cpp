/*
 * Asks the bridge for support on each call and passes the kind number on unchanged; without
 * support nothing is sent.
 */
#include "game/services/haptics/iOSHapticFeedback.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Haptics.h"

ENG_REGISTER_COMPONENT(game::iOSHapticFeedback);

namespace game {

bool iOSHapticFeedback::IsSupported() const { return eng::Haptics::instance().ios().isSupported(); }

void iOSHapticFeedback::Trigger(int32_t kind) {
    if (IsSupported()) eng::Haptics::instance().ios().trigger(kind);
}

} // namespace game
