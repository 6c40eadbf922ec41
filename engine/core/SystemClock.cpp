/*
 * Converts the system clock and the local zone's offset to 100 ns ticks.
 */
#include "engine/core/SystemClock.h"

#include <chrono>
#include <ctime>

namespace eng::SystemClock {

namespace {
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since year 1
}

int64_t utcNowTicks() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 ns, so a remainder below that is dropped.
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

int64_t zoneOffsetTicks() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds, positive east of UTC: one hour gives 3600 * 10,000,000 =
    // 36,000,000,000 ticks.
    return static_cast<int64_t>(local.tm_gmtoff) * 10'000'000;
}

} // namespace eng::SystemClock
