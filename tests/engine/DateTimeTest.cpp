#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "support/EngineTest.h"

using namespace eng;

class DateTimeTest : public spytest::EngineTest {
protected:
    static constexpr int64_t hour = Duration::TicksPerHour;
};

TEST_F(DateTimeTest, CalendarPartsAndTicksAgree) {
    struct Case {
        int y, mo, d, h, mi, s;
        int64_t ticks;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1, 12, 31, 0, 0, 0, 314496000000000},
        {1900, 3, 1, 0, 0, 0, 599317056000000000},
        {1970, 1, 1, 0, 0, 0, 621355968000000000},
        {2000, 2, 29, 23, 59, 59, 630874655990000000},
        {2024, 1, 2, 3, 4, 5, 638397614450000000},
    };
    for (const auto& c : cases) {
        const auto dt = DateTime::fromParts(c.y, c.mo, c.d, c.h, c.mi, c.s);
        ASSERT_TRUE(dt);
        EXPECT_EQ(dt->ticks(), c.ticks);
        const DateTime back(c.ticks);
        EXPECT_EQ(back.year(), c.y);
        EXPECT_EQ(back.month(), c.mo);
        EXPECT_EQ(back.day(), c.d);
        EXPECT_EQ(back.hour(), c.h);
        EXPECT_EQ(back.second(), c.s);
    }
    const DateTime last(DateTime::MaxTicks);
    EXPECT_EQ(last.toRoundTripString(), "9999-12-31T23:59:59.9999999");
    EXPECT_FALSE(DateTime::fromParts(1900, 2, 29));
    EXPECT_FALSE(DateTime::fromParts(2023, 13, 1));
    EXPECT_FALSE(DateTime::fromParts(0, 1, 1));
    EXPECT_EQ(DateTime(-5).ticks(), 0);
    EXPECT_EQ(DateTime(std::numeric_limits<int64_t>::max()).ticks(), DateTime::MaxTicks);
}

TEST_F(DateTimeTest, RoundTripTextCarriesTheKind) {
    const DateTime utc = DateTime::fromParts(2024, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc).value();
    EXPECT_EQ(utc.toRoundTripString(), "2024-01-02T03:04:05.0000000Z");
    EXPECT_EQ(DateTime(utc.ticks() + 1234567).toRoundTripString(), "2024-01-02T03:04:05.1234567");
    EXPECT_EQ(DateTime().toRoundTripString(), "0001-01-01T00:00:00.0000000");
    Time::setZoneOffsetTicks(-(5 * hour + 30 * Duration::TicksPerMinute));
    EXPECT_EQ(DateTime(utc.ticks(), DateTimeKind::Local).toRoundTripString(), "2024-01-02T03:04:05.0000000-05:30");
    Time::setZoneOffsetTicks(2 * hour);
    EXPECT_EQ(utc.toLocalTime().toRoundTripString(), "2024-01-02T05:04:05.0000000+02:00");

    // Every written form reads back as the same instant.
    for (const DateTime& dt : {utc, utc.toLocalTime(), DateTime(DateTime::MaxTicks, DateTimeKind::Utc)}) {
        const auto back = DateTime::parseRoundTrip(dt.toRoundTripString());
        ASSERT_TRUE(back) << dt.toRoundTripString();
        EXPECT_EQ(back->toUniversalTime().ticks(), dt.toUniversalTime().ticks()) << dt.toRoundTripString();
        EXPECT_EQ(back->kind(), DateTimeKind::Utc);
    }
}

TEST_F(DateTimeTest, ParserIsStrict) {
    struct Case {
        const char* text;
        std::optional<int64_t> ticks;  // as UTC, in a zone of +02:00
    };
    const int64_t base = 638397614450000000;  // 2024-01-02T03:04:05Z
    Time::setZoneOffsetTicks(2 * hour);
    const Case cases[] = {
        {"2024-01-02T03:04:05.0000000Z", base},
        {"2024-01-02T03:04:05Z", base},
        {"2024-01-02T03:04:05.5Z", base + 5000000},
        {"2024-01-02T03:04:05.0000000", base - 2 * hour},  // zone-less: local
        {"2024-01-02T03:04:05.0000000+01:00", base - hour},
        {"2024-01-02T03:04:05.0000000-14:00", base + 14 * hour},
        {"0001-01-01T00:00:00.0000000-01:00", hour},
        {"0001-01-01T00:00:00.0000000+01:00", 0},  // clamped, not thrown
        {"9999-12-31T23:59:59.9999999-01:00", DateTime::MaxTicks},
        {"", std::nullopt},
        {"2024-01-02", std::nullopt},
        {"2024-01-02T03:04:05.Z", std::nullopt},
        {"2024-01-02T03:04:05.12345678Z", std::nullopt},
        {"2024-01-02T03:04:05ZZ", std::nullopt},
        {"2024-01-02 03:04:05Z", std::nullopt},
        {" 2024-01-02T03:04:05Z", std::nullopt},
        {"2024-01-02T03:04:05Z ", std::nullopt},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"2024-01-02T24:00:00Z", std::nullopt},
        {"2024-01-02T03:60:00Z", std::nullopt},
        {"2024-01-02T03:04:60Z", std::nullopt},
        {"0000-01-01T00:00:00Z", std::nullopt},
        {"2024-01-02T03:04:05+15:00", std::nullopt},
        {"2024-01-02T03:04:05+01", std::nullopt},
        {"2024-1-02T03:04:05Z", std::nullopt},
        {"+024-01-02T03:04:05Z", std::nullopt},
        {"not a date", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto dt = DateTime::parseRoundTrip(c.text);
        ASSERT_EQ(dt.has_value(), c.ticks.has_value()) << c.text;
        if (dt) {
            EXPECT_EQ(dt->toUniversalTime().ticks(), *c.ticks) << c.text;
        }
    }
}

TEST_F(DateTimeTest, ZoneConversionsClampAtTheEnds) {
    struct Case {
        int64_t offset, ticks;
        DateTimeKind kind;
        int64_t utc, local;
    };
    const Case cases[] = {
        {3 * hour, 0, DateTimeKind::Unspecified, 0, 3 * hour},   // east: the zero date's UTC clamps
        {-5 * hour, 0, DateTimeKind::Unspecified, 5 * hour, 0},  // west: its local time clamps
        {-5 * hour, DateTime::MaxTicks, DateTimeKind::Local, DateTime::MaxTicks, DateTime::MaxTicks},
        {3 * hour, DateTime::MaxTicks, DateTimeKind::Utc, DateTime::MaxTicks, DateTime::MaxTicks},
        {std::numeric_limits<int64_t>::min(), 10, DateTimeKind::Unspecified, DateTime::MaxTicks, 0},
        {0, 42, DateTimeKind::Local, 42, 42},
    };
    for (const auto& c : cases) {
        Time::setZoneOffsetTicks(c.offset);
        const DateTime dt(c.ticks, c.kind);
        EXPECT_EQ(dt.toUniversalTime().ticks(), c.utc) << c.offset << " " << c.ticks;
        EXPECT_EQ(dt.toUniversalTime().kind(), DateTimeKind::Utc);
        EXPECT_EQ(dt.toLocalTime().ticks(), c.local) << c.offset << " " << c.ticks;
    }
}

TEST_F(DateTimeTest, NowFollowsTheVirtualClock) {
    Time::setUtcNowTicks(638397614450000000);
    Time::setZoneOffsetTicks(-hour);
    EXPECT_EQ(DateTime::utcNow().toRoundTripString(), "2024-01-02T03:04:05.0000000Z");
    EXPECT_EQ(DateTime::now().toRoundTripString(), "2024-01-02T02:04:05.0000000-01:00");
    const DateTime start = DateTime::utcNow();
    frames(30, 0.1f);
    EXPECT_NEAR((DateTime::utcNow() - start).totalMilliseconds(), 3000.0, 0.01);
}

TEST_F(DateTimeTest, DurationsTakeWholeMillisecondsThenSplit) {
    struct Case {
        double ms;
        int64_t ticks;
    };
    constexpr double inf = std::numeric_limits<double>::infinity();
    const int64_t maxMs = std::numeric_limits<int64_t>::max() / Duration::TicksPerMillisecond;
    const Case cases[] = {
        {2.5, 30000},   {-2.5, -30000}, {2.4999, 20000}, {0.5, 10000}, {-0.49, 0},
        {std::nan(""), 0}, {inf, maxMs * 10000}, {-inf, -maxMs * 10000}, {1e300, maxMs * 10000},
    };
    for (const auto& c : cases) EXPECT_EQ(Duration::fromMilliseconds(c.ms).ticks(), c.ticks) << c.ms;

    const Duration d = Duration::fromSeconds(90061.0);  // 1 d 1 h 1 m 1 s
    EXPECT_EQ(d.days(), 1);
    EXPECT_EQ(d.hours(), 1);
    EXPECT_EQ(d.minutes(), 1);
    EXPECT_EQ(d.seconds(), 1);
    EXPECT_DOUBLE_EQ(Duration::fromSeconds(5400.0f).totalHours(), 1.5);
    const Duration neg = Duration::fromSeconds(-3725.0);
    EXPECT_EQ(neg.hours(), -1);
    EXPECT_EQ(neg.minutes(), -2);
    EXPECT_EQ(neg.seconds(), -5);
}
