/*
 * Turns the quality and update mode enumerators into fixed text, returned as string literals that
 * the caller must not free.
 */
#include "game/fov/FieldOfViewQuality.h"

namespace game {

const char* toString(FieldOfViewQuality quality) {
    switch (quality) {
        case FieldOfViewQuality::Potato: return "Potato";
        case FieldOfViewQuality::Mobile: return "Mobile";
        case FieldOfViewQuality::Low: return "Low";
        case FieldOfViewQuality::Normal: return "Normal";
        case FieldOfViewQuality::High: return "High";
        case FieldOfViewQuality::Ultra: return "Ultra";
    }
    // Reached only by a number outside the enumeration, such as a cast 6. Without a default label
    // in the switch, compilers can warn when a new enumerator has no case.
    return "?";
}

const char* toString(UpdateMode mode) {
    switch (mode) {
        case UpdateMode::EveryUpdateWithPause: return "EveryUpdateWithPause";
        case UpdateMode::EveryUpdateUnscaled: return "EveryUpdateUnscaled";
        case UpdateMode::UpdateSkippingWithPause: return "UpdateSkippingWithPause";
        case UpdateMode::UpdateSkippingUnscaled: return "UpdateSkippingUnscaled";
        case UpdateMode::OnTimeWithPause: return "OnTimeWithPause";
        case UpdateMode::OnTimeUnscaled: return "OnTimeUnscaled";
    }
    return "?";
}

} // namespace game
