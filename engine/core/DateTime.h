#pragma once
// Calendar date-times as 100 ns ticks since 0001-01-01 00:00 with a kind (UTC, local or unspecified),
// and durations in the same ticks. Conversions between local and UTC use the engine's zone offset and
// clamp to the representable range; nothing here throws.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class DateTimeKind { Unspecified, Utc, Local };

class Duration {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr Duration() = default;
    explicit constexpr Duration(int64_t ticks) : ticks_(ticks) {}
    // Whole milliseconds, halves away from zero; NaN gives zero, out-of-range values saturate.
    static Duration fromSeconds(double seconds);
    static Duration fromMilliseconds(double milliseconds);

    constexpr int64_t ticks() const { return ticks_; }
    // The split of the duration: whole days, then hours 0-23, minutes and seconds 0-59 (negative
    // durations give negative parts).
    int32_t days() const { return static_cast<int32_t>(ticks_ / TicksPerDay); }
    int32_t hours() const { return static_cast<int32_t>((ticks_ / TicksPerHour) % 24); }
    int32_t minutes() const { return static_cast<int32_t>((ticks_ / TicksPerMinute) % 60); }
    int32_t seconds() const { return static_cast<int32_t>((ticks_ / TicksPerSecond) % 60); }
    int32_t milliseconds() const { return static_cast<int32_t>((ticks_ / TicksPerMillisecond) % 1000); }
    double totalDays() const { return static_cast<double>(ticks_) / static_cast<double>(TicksPerDay); }
    double totalHours() const { return static_cast<double>(ticks_) / static_cast<double>(TicksPerHour); }
    double totalMinutes() const { return static_cast<double>(ticks_) / static_cast<double>(TicksPerMinute); }
    double totalSeconds() const { return static_cast<double>(ticks_) / static_cast<double>(TicksPerSecond); }
    double totalMilliseconds() const { return static_cast<double>(ticks_) / static_cast<double>(TicksPerMillisecond); }

    friend constexpr auto operator<=>(Duration, Duration) = default;

private:
    int64_t ticks_ = 0;
};

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    // The zero date: 0001-01-01 00:00, unspecified.
    constexpr DateTime() = default;
    // Ticks beyond the range are clamped to it.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // A calendar date and time; nothing for an invalid one.
    static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime utcNow();
    static DateTime now();  // local

    int64_t ticks() const { return ticks_; }
    DateTimeKind kind() const { return kind_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>((ticks_ / Duration::TicksPerHour) % 24); }
    int minute() const { return static_cast<int>((ticks_ / Duration::TicksPerMinute) % 60); }
    int second() const { return static_cast<int>((ticks_ / Duration::TicksPerSecond) % 60); }
    int millisecond() const { return static_cast<int>((ticks_ / Duration::TicksPerMillisecond) % 1000); }

    // Unspecified values count as local here, and as UTC in toLocalTime.
    DateTime toUniversalTime() const;
    DateTime toLocalTime() const;

    // "yyyy-MM-ddTHH:mm:ss.fffffff", then "Z" (UTC), the zone offset "+hh:mm" (local) or nothing.
    std::string toRoundTripString() const;
    // Reads that form (1 to 7 fraction digits, or none). A text with "Z" or an offset gives the UTC
    // instant; a zone-less text gives an unspecified (local wall-clock) value. Nothing on any fault.
    static std::optional<DateTime> parseRoundTrip(std::string_view text);

    // Comparisons look at the ticks only, whatever the kinds.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }
    friend Duration operator-(const DateTime& a, const DateTime& b) { return Duration(a.ticks_ - b.ticks_); }
    // Clamped to the range.
    friend DateTime operator+(const DateTime& a, Duration d);

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace eng
