#pragma once
// The six qualities of a view cone and the update modes that say when a cone may be recast. Modes
// ending in WithPause run on scaled game time and stop while the time scale is 0; the Unscaled ones
// run on unscaled time.
namespace game {

enum class FieldOfViewQuality { Potato = 0, Mobile = 1, Low = 2, Normal = 3, High = 4, Ultra = 5 };

enum class UpdateMode {
    EveryUpdateWithPause = 0,
    EveryUpdateUnscaled = 1,
    UpdateSkippingWithPause = 2,
    UpdateSkippingUnscaled = 3,
    OnTimeWithPause = 4,
    OnTimeUnscaled = 5,
};

const char* toString(FieldOfViewQuality quality);
const char* toString(UpdateMode mode);

} // namespace game
