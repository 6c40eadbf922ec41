#pragma once
// Texts that show a duration: "1d 2h", "5m 3s", "1.5 hours" and the like.
#include <string>

#include "engine/core/Engine.h"

namespace game {

class TimeHelpers {
public:
    enum class TimeToTextSingleFormat { Short = 0, Middle = 1, Long = 2, TowLines = 3 };

    // The unit names and plural ending, replaceable for another language; one set per engine.
    struct Names : eng::Subsystem {
        std::string DayName = "day";
        std::string HourName = "hour";
        std::string MinuteName = "minute";
        std::string MultiplePostfix = "s";
    };
    static Names& Texts() { return eng::Engine::get<Names>(); }

    // Days and hours, hours and minutes, or minutes (and seconds when asked).
    static std::string TimeToText(float seconds, bool useSeconds);
    // One unit with a fractional amount, in the given form.
    static std::string TimeToTextSingle(float seconds, TimeToTextSingleFormat format);

private:
    static constexpr const char* TimeDayConst1 = "{0:0}d {1:0}h";
    static constexpr const char* TimeDayConst2 = "{0:0}d";
    static constexpr const char* TimeHourConst = "{0:0}h {1:0}m";
    static constexpr const char* TimeMinuteConst1 = "{0:0}m {1:0}s";
    static constexpr const char* TimeMinuteConst2 = "{0:0}m";
    static constexpr const char* TimeSecondConst = "{0:0}s";
};

} // namespace game
