/*
 * Turns a number of seconds into display text, either as neighbouring units or as one unit with a
 * fraction. Both forms choose by the largest unit with a whole count, and the single form takes
 * its unit names from the replaceable set.
 */
#include "game/core/TimeHelpers.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"

namespace game {

namespace {

std::string trimmed(const std::string& s) {
    const char* space = " \t\n\r\f\v";
    const size_t first = s.find_first_not_of(space);
    // Text of nothing but white space gives an empty string.
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// The first character of a UTF-8 text (all its bytes), or nothing for an empty one.
std::string firstLetter(const std::string& s) {
    if (s.empty()) return {};
    // UTF-8 continuation bytes start with the bits 10, so the loop stops at the next character; a
    // two-byte letter ends with n = 2.
    size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
    return s.substr(0, n);
}

} // namespace

std::string TimeHelpers::TimeToText(float seconds, bool useSeconds) {
    const eng::Duration d = eng::Duration::fromSeconds(seconds);
    // From one day up the minutes are dropped: 90000 s gives "1d 1h" and 86400 s gives "1d".
    if (d.days() > 0)
        return d.hours() == 0 ? eng::format(TimeDayConst2, d.days()) : eng::format(TimeDayConst1, d.days(), d.hours());
    if (d.hours() > 0) return eng::format(TimeHourConst, d.hours(), d.minutes());
    // 45 s gives "45s" here, but "0m" when seconds are not wanted.
    if (d.minutes() <= 0 && useSeconds) return eng::format(TimeSecondConst, d.seconds());
    return useSeconds ? eng::format(TimeMinuteConst1, d.minutes(), d.seconds()) : eng::format(TimeMinuteConst2, d.minutes());
}

std::string TimeHelpers::TimeToTextSingle(float seconds, TimeToTextSingleFormat format) {
    const Names& names = Texts();
    const eng::Duration d = eng::Duration::fromSeconds(seconds);
    double amount = 0;
    const std::string* name = nullptr;
    if (d.days() > 0) {
        amount = d.totalDays();
        name = &names.DayName;
    } else if (d.hours() > 0) {
        amount = d.totalHours();
        name = &names.HourName;
    } else {
        amount = d.totalMinutes();
        name = &names.MinuteName;
    }
    // Below 2 one decimal is kept, so 5400 s as hours gives "1.5"; from 2 up the number is whole,
    // so 8280 s (2.3 hours) gives "2".
    const std::string number = amount >= 2 ? eng::format("{0:n0}", amount) : eng::format("{0:0.#}", amount);
    switch (format) {
    case TimeToTextSingleFormat::Middle:
    case TimeToTextSingleFormat::Long:
        // Exactly 3600 s gives "1 hour", while 5400 s gives "1.5 hours".
        return number + " " + (amount > 1 ? trimmed(*name + names.MultiplePostfix) : *name);
    case TimeToTextSingleFormat::TowLines:
        return number + "\n<size=50%>" + trimmed(*name + names.MultiplePostfix) + "</size>";
    case TimeToTextSingleFormat::Short:
    default: return number + firstLetter(*name);
    }
}

} // namespace game
