#pragma once
// The kinds of haptic pulse the game asks for.

namespace game {

enum class HapticFeedbackType { ImpactLight = 0, ImpactMedium = 1, ImpactHeavy = 2, Success = 3, Warning = 4, Failure = 5 };

} // namespace game
