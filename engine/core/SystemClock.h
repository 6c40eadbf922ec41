#pragma once
// The machine's wall clock and time zone, read once by the program to seat the virtual clock.
// Nothing else reads them: tests and the game see only the virtual clock.
#include <cstdint>

namespace eng::SystemClock {

// UTC now, 100 ns ticks since 0001-01-01.
int64_t utcNowTicks();
// The local zone's offset from UTC now, in ticks.
int64_t zoneOffsetTicks();

} // namespace eng::SystemClock
