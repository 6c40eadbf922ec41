#pragma once
// The iOS side of the haptics: a pulse of an iOS feedback kind through the engine's iOS bridge,
// given only where the runtime supports it.
#include <cstdint>

#include "engine/scene/Component.h"

namespace game {

class iOSHapticFeedback : public eng::Component {
public:
    bool IsSupported() const;
    // kind: SelectionChange 0, ImpactLight 1, ImpactMedium 2, ImpactHeavy 3, Success 4, Warning 5,
    // Failure 6.
    void Trigger(int32_t kind);
};

} // namespace game
