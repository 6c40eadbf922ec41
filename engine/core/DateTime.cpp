/*
 * Converts between tick counts, calendar fields and round-trip text, with the ticks split into
 * whole days and a time of day. The DateTime constructor clamps, so ticks_ is not negative and the
 * divisions and remainders that extract fields need no sign handling. Zone shifts and additions go
 * through addClamped() and subClamped(), which saturate before the constructor sees the result.
 * Parsing validates through fromParts() and then adds the finer fraction.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Loop.h"
#include "engine/core/Numeric.h"

namespace eng {

namespace {

constexpr int64_t clampTicks(int64_t t) {
    return t < DateTime::MinTicks ? DateTime::MinTicks : (t > DateTime::MaxTicks ? DateTime::MaxTicks : t);
}

// Sum clamped to the date range; saturates on int64 overflow too.
int64_t addClamped(int64_t a, int64_t b) {
    int64_t r = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed.
    if (__builtin_add_overflow(a, b, &r)) return b < 0 ? DateTime::MinTicks : DateTime::MaxTicks;
    return clampTicks(r);
}

int64_t subClamped(int64_t a, int64_t b) {
    int64_t r = 0;
    // The direction is reversed from addition: a positive b that overflows has pushed the result
    // below the range.
    if (__builtin_sub_overflow(a, b, &r)) return b > 0 ? DateTime::MinTicks : DateTime::MaxTicks;
    return clampTicks(r);
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table.
int daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// Days from 0001-01-01 (proleptic Gregorian).
int64_t daysFromCivil(int y, int m, int d) {
    // Counts the full years before y, whose leap days the divisions add up. For 2024-03-01, yy is
    // 2023: 738395 + 505 - 20 + 5 = 738885 days, plus 59 for January and February and 1 for the
    // leap day gives 738945.
    const int64_t yy = y - 1;
    static const int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400 + before[m - 1] + (d - 1);
    if (m > 2 && isLeap(y)) ++days;
    return days;
}

struct Civil {
    int y, m, d;
};

Civil civilFromDays(int64_t n) {
    // 400-year cycles of 146097 days, then centuries, 4-year cycles and years.
    const int64_t q400 = n / 146097;
    n %= 146097;
    int64_t q100 = n / 36524;
    // The last century of a cycle is one day longer than 36524, so the last day of the cycle would
    // give 4. Day 146096 becomes century 3 with 36524 days left, and ends as 0400-12-31.
    if (q100 == 4) q100 = 3;
    n -= q100 * 36524;
    const int64_t q4 = n / 1461;
    n %= 1461;
    int64_t q1 = n / 365;
    // The same case for the leap day at the end of a 4-year cycle: day 1460 belongs to year 3, not
    // to a fifth year.
    if (q1 == 4) q1 = 3;
    n -= q1 * 365;
    const int y = static_cast<int>(q400 * 400 + q100 * 100 + q4 * 4 + q1 + 1);
    // n is now a zero-based day of the year; whole months are taken off until the rest fits, hence
    // the + 1 on the day.
    int m = 1;
    while (n >= daysInMonth(y, m)) n -= daysInMonth(y, m++);
    return {y, m, static_cast<int>(n) + 1};
}

// Reads exactly count digits, with no sign or spaces. On failure pos and out are unchanged.
bool readDigits(std::string_view s, size_t& pos, size_t count, int& out) {
    if (pos + count > s.size()) return false;
    int v = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    pos += count;
    out = v;
    return true;
}

bool expect(std::string_view s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

} // namespace

Duration Duration::fromMilliseconds(double ms) {
    if (std::isnan(ms)) return Duration(0);
    const double whole = std::trunc(ms);
    // 2.5 becomes 3 and -2.5 becomes -3. An infinity passes through unchanged, since inf - inf is
    // NaN and the comparison is false.
    const double rounded = std::fabs(ms - whole) >= 0.5 ? whole + std::copysign(1.0, ms) : whole;
    // The largest count whose product with TicksPerMillisecond still fits; the checks come before
    // the multiplication, which could otherwise overflow.
    constexpr int64_t limit = std::numeric_limits<int64_t>::max() / TicksPerMillisecond;
    const int64_t count = truncToInt64(rounded);
    if (count > limit) return Duration(limit * TicksPerMillisecond);
    if (count < -limit) return Duration(-limit * TicksPerMillisecond);
    return Duration(count * TicksPerMillisecond);
}

// Anything finer than a millisecond is rounded away: 0.0004 s gives zero and 0.0006 s gives 1 ms.
Duration Duration::fromSeconds(double seconds) { return fromMilliseconds(seconds * 1000.0); }

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(clampTicks(ticks)), kind_(kind) {}

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    // The month is tested before daysInMonth() runs, and the short circuit keeps its table index
    // in range.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const int64_t ticks = daysFromCivil(year, month, day) * Duration::TicksPerDay + hour * Duration::TicksPerHour +
                          minute * Duration::TicksPerMinute + second * Duration::TicksPerSecond +
                          millisecond * Duration::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::utcNow() { return DateTime(Time::utcNowTicks(), DateTimeKind::Utc); }
DateTime DateTime::now() { return utcNow().toLocalTime(); }

int DateTime::year() const { return civilFromDays(ticks_ / Duration::TicksPerDay).y; }
int DateTime::month() const { return civilFromDays(ticks_ / Duration::TicksPerDay).m; }
int DateTime::day() const { return civilFromDays(ticks_ / Duration::TicksPerDay).d; }

DateTime DateTime::toUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // Local time is UTC plus the offset. At +02:00, 01:00 becomes 23:00 of the previous day;
    // within the first two hours of year 1 the result clamps to MinTicks.
    return DateTime(subClamped(ticks_, Time::zoneOffsetTicks()), DateTimeKind::Utc);
}

DateTime DateTime::toLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(addClamped(ticks_, Time::zoneOffsetTicks()), DateTimeKind::Local);
}

// The result keeps the kind of a, and a negative duration moves it back.
DateTime operator+(const DateTime& a, Duration d) { return DateTime(addClamped(a.ticks_, d.ticks()), a.kind_); }

std::string DateTime::toRoundTripString() const {
    const Civil c = civilFromDays(ticks_ / Duration::TicksPerDay);
    const int64_t fraction = ticks_ % Duration::TicksPerSecond;
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", c.y, c.m, c.d, hour(), minute(),
                          second(), static_cast<long long>(fraction));
    std::string out(buf, static_cast<size_t>(n));
    if (kind_ == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        // The value stores no offset of its own, so the text carries the engine's zone offset at
        // the time of the call.
        const int64_t offsetMinutes = Time::zoneOffsetTicks() / Duration::TicksPerMinute;
        // The sign is written separately, because division and remainder would both be negative:
        // -90 minutes gives "-01:30".
        const int64_t a = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        n = std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", offsetMinutes < 0 ? '-' : '+',
                          static_cast<long long>(a / 60), static_cast<long long>(a % 60));
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

std::optional<DateTime> DateTime::parseRoundTrip(std::string_view s) {
    size_t p = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    if (!readDigits(s, p, 4, y) || !expect(s, p, '-') || !readDigits(s, p, 2, mo) || !expect(s, p, '-') ||
        !readDigits(s, p, 2, d) || !expect(s, p, 'T') || !readDigits(s, p, 2, h) || !expect(s, p, ':') ||
        !readDigits(s, p, 2, mi) || !expect(s, p, ':') || !readDigits(s, p, 2, sec))
        return std::nullopt;
    int64_t fraction = 0;
    if (p < s.size() && s[p] == '.') {
        ++p;
        int digits = 0;
        // Stops after 7 digits; an eighth is then met where the zone is expected, and the text is
        // rejected.
        while (p < s.size() && s[p] >= '0' && s[p] <= '9' && digits < 7) {
            fraction = fraction * 10 + (s[p++] - '0');
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Scales to ticks: ".5" reads as 5 and becomes 5000000.
        for (int i = digits; i < 7; ++i) fraction *= 10;
    }
    const auto date = fromParts(y, mo, d, h, mi, sec);
    if (!date) return std::nullopt;
    const int64_t ticks = date->ticks_ + fraction;
    // Must come before s[p] is read, as there is no character left in a text without a zone.
    if (p == s.size()) return DateTime(ticks, DateTimeKind::Unspecified);
    if (s[p] == 'Z') return p + 1 == s.size() ? std::optional(DateTime(ticks, DateTimeKind::Utc)) : std::nullopt;
    if (s[p] != '+' && s[p] != '-') return std::nullopt;
    const bool west = s[p++] == '-';
    int oh = 0, om = 0;
    // Offsets run up to 14:00 either way, and nothing may follow them.
    if (!readDigits(s, p, 2, oh) || !expect(s, p, ':') || !readDigits(s, p, 2, om) || p != s.size() || oh > 14 ||
        om > 59 || (oh == 14 && om > 0))
        return std::nullopt;
    const int64_t offset = (oh * Duration::TicksPerHour + om * Duration::TicksPerMinute) * (west ? -1 : 1);
    // The offset is subtracted to reach UTC: 12:00+02:00 is 10:00Z, and 12:00-02:00 is 14:00Z.
    return DateTime(subClamped(ticks, offset), DateTimeKind::Utc);
}

} // namespace eng
