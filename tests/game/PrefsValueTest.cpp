/*
 * Pins down how typed preference values map onto the shared Settings store. The first read of an
 * absent key stores and flushes the default, later reads leave the store alone, and each write
 * flushes at once. Dates are kept as text and come back in UTC; text that cannot be parsed is
 * handled like an absent key. The tests follow the flush counter and reload the store through
 * restart() to see what reached the disk, while PlayerPrefsEx at the end gives the contrast of
 * setting without a flush.
 */
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Utf8.h"
#include "engine/io/Settings.h"
#include "game/core/PlayerPrefsEx.h"
#include "game/core/PrefsValue.h"
#include "support/EngineTest.h"

using namespace game;
using eng::DateTime;
using eng::DateTimeKind;
using eng::Settings;

class PrefsValueTest : public spytest::EngineTest {
protected:
    static constexpr int64_t hour = eng::Duration::TicksPerHour;
    Settings& store() { return Settings::instance(); }
    // What the next start of the game finds on disk.
    Settings& restart() {
        // The reset drops the store in memory, and the next instance() loads it from the file. Use
        // the reference returned here, not one taken before the reset.
        eng::Engine::reset();
        return Settings::instance();
    }
};

TEST_F(PrefsValueTest, FirstReadOfAMissingKeyWritesAndFlushesTheDefault) {
    const PrefsValue<bool> vibrate("OptionVibrate", true);
    EXPECT_TRUE(vibrate.Value());
    EXPECT_EQ(store().getInt("OptionVibrate", -1), 1);
    EXPECT_EQ(store().flushCount(), 1);
    EXPECT_TRUE(vibrate.Value());
    EXPECT_EQ(store().flushCount(), 1);  // the key exists now: a plain read

    // Temporaries are enough, as the value lives in the store and not in the PrefsValue. Four
    // first reads add four flushes to the one above, which makes 5.
    PrefsValue<int32_t>("_session_index", 0).Value();
    PrefsValue<float>("TIMELOG_game_playing", 0.0f).Value();
    PrefsValue<std::string>("OptionLang", "").Value();
    PrefsValue<DateTime>("_install_time", DateTime()).Value();
    EXPECT_EQ(store().flushCount(), 5);
    auto& disk = restart();
    EXPECT_EQ(disk.getInt("OptionVibrate", -1), 1);
    EXPECT_EQ(disk.getInt("_session_index", -1), 0);
    EXPECT_EQ(disk.getFloat("TIMELOG_game_playing", -1.0f), 0.0f);
    EXPECT_TRUE(disk.hasKey("OptionLang"));
    // The zero date as a default is stored without a zone.
    EXPECT_EQ(disk.getString("_install_time"), "0001-01-01T00:00:00.0000000");
}

TEST_F(PrefsValueTest, HasKeyWritesNothing) {
    const PrefsValue<bool> sounds("OptionSounds", true);
    const PrefsValue<std::string> lang("OptionLang", "");
    EXPECT_FALSE(sounds.HasKey());
    EXPECT_FALSE(lang.HasKey());
    EXPECT_FALSE(store().hasKey("OptionSounds"));
    EXPECT_EQ(store().flushCount(), 0);
    // The read creates only its own key, so OptionLang stays absent.
    EXPECT_TRUE(sounds.Value());
    EXPECT_TRUE(sounds.HasKey());
    EXPECT_FALSE(lang.HasKey());  // declared, never read: never created
}

TEST_F(PrefsValueTest, BoolIsTrueExactlyForTheInteger1) {
    struct Case {
        int32_t stored;
        bool read;
    };
    // The default is true so that a fallback would show: the stored 2 and -1 must read as false,
    // not as the default.
    const PrefsValue<bool> flag("flag", true);
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        store().setInt("flag", c.stored);
        EXPECT_EQ(flag.Value(), c.read) << c.stored;
        EXPECT_EQ(store().getInt("flag"), c.stored);  // reading never rewrites a present key
    }
    flag.SetValue(false);
    EXPECT_EQ(store().getInt("flag", -1), 0);
    flag.SetValue(true);
    EXPECT_EQ(store().getInt("flag", -1), 1);
}

TEST_F(PrefsValueTest, EveryWriteFlushesAtOnce) {
    const PrefsValue<int32_t> session("_session_index", 0);
    const PrefsValue<float> played("TIMELOG_game_playing", 0.0f);
    const PrefsValue<std::string> text("t", "d");
    // Value() runs first and writes the default 0 with one flush, then SetValue stores 1 with a
    // second. The two writes below bring the count to 4.
    session.SetValue(session.Value() + 1);
    played.SetValue(12.25f);
    text.SetValue("hello");
    EXPECT_EQ(store().flushCount(), 4);  // one default write, three writes
    auto& disk = restart();
    EXPECT_EQ(disk.getInt("_session_index"), 1);
    EXPECT_EQ(disk.getFloat("TIMELOG_game_playing"), 12.25f);
    EXPECT_EQ(disk.getString("t"), "hello");
}

TEST_F(PrefsValueTest, DateTimeStoresRoundTripTextAndReadsUtc) {
    // Three hours ahead of UTC, so the local text 06:04:05 used below is the same moment as
    // 03:04:05Z.
    eng::Time::setZoneOffsetTicks(3 * hour);
    const PrefsValue<DateTime> start("_session_start_time", DateTime());
    const DateTime utc = DateTime::fromParts(2024, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc).value();
    start.SetValue(utc);
    EXPECT_EQ(store().getString("_session_start_time"), "2024-01-02T03:04:05.0000000Z");
    const DateTime back = start.Value();
    EXPECT_EQ(back.ticks(), utc.ticks());
    EXPECT_EQ(back.kind(), DateTimeKind::Utc);

    // A zone-less text is local time; a local value's offset is honoured.
    store().setString("_session_start_time", "2024-01-02T06:04:05.0000000");
    EXPECT_EQ(start.Value().ticks(), utc.ticks());
    // A local value is written with its offset, +03:00, so the text still names one moment if the
    // zone changes later.
    start.SetValue(utc.toLocalTime());
    EXPECT_EQ(store().getString("_session_start_time"), "2024-01-02T06:04:05.0000000+03:00");
    EXPECT_EQ(start.Value().ticks(), utc.ticks());
}

TEST_F(PrefsValueTest, ZeroDateDefaultReadsInAnyZoneWithoutFailing) {
    struct Case {
        int64_t zone, utcTicks;
    };
    // The stored default has no zone and is read as local time, so UTC is local minus offset. Five
    // hours behind gives 0 + 5 h; five hours ahead would give -5 h, before the first possible
    // date, and is held at 0.
    for (const Case c : {Case{0, 0}, Case{5 * hour, 0}, Case{-5 * hour, 5 * hour}, Case{14 * hour, 0}}) {
        restart();
        // Without removing the file, the key from the previous round would be loaded and the read
        // would not be a first one.
        std::filesystem::remove(dir / Settings::FileName);
        restart();
        eng::Time::setZoneOffsetTicks(c.zone);
        const PrefsValue<DateTime> end("_session_end_time", DateTime());
        const DateTime read = end.Value();
        EXPECT_EQ(read.ticks(), c.utcTicks) << c.zone;
        EXPECT_EQ(read.kind(), DateTimeKind::Utc);
    }
}

TEST_F(PrefsValueTest, UnparsableStoredDateCountsAsMissing) {
    // The last text is not valid UTF-8. The warning about it must still be valid, which the loop
    // over the log lines checks.
    for (const char* bad : {"garbage", "", "2024-13-01T00:00:00Z", "01/02/2024 03:04:05", "2024\xff"}) {
        // Cleared so that the count of one warning is for this text alone.
        log->clear();
        store().setString("_install_time", bad);
        const PrefsValue<DateTime> install("_install_time", DateTime());
        // Read after setString, so the one extra flush belongs to Value(), which replaces the bad
        // text with the default.
        const int64_t flushes = store().flushCount();
        EXPECT_EQ(install.Value().ticks(), 0) << bad;
        EXPECT_EQ(log->count(eng::LogLevel::Warning, "_install_time"), 1u) << bad;
        for (const auto& line : log->lines()) EXPECT_TRUE(eng::Utf8::isValid(line.text)) << line.text;
        EXPECT_EQ(store().getString("_install_time"), "0001-01-01T00:00:00.0000000");
        EXPECT_EQ(store().flushCount(), flushes + 1);
    }
    // A value of another type under the key is as unreadable.
    store().setInt("_install_time", 5);
    EXPECT_EQ(PrefsValue<DateTime>("_install_time", DateTime()).Value().ticks(), 0);
    EXPECT_EQ(store().getString("_install_time"), "0001-01-01T00:00:00.0000000");
}

TEST_F(PrefsValueTest, PlayerPrefsExSetsWithoutFlushAndGivesTheDefaultWhenMissing) {
    const DateTime local(12345 * hour, DateTimeKind::Local);
    // The default comes back as it is, still local, whereas PrefsValue would return UTC.
    EXPECT_EQ(PlayerPrefsEx::GetDateTime("k", local).kind(), DateTimeKind::Local);  // unchanged
    EXPECT_EQ(PlayerPrefsEx::GetDateTime("k", local).ticks(), local.ticks());
    PlayerPrefsEx::SetDateTime("k", DateTime(7, DateTimeKind::Utc));
    EXPECT_EQ(store().flushCount(), 0);
    // A single tick is 100 ns, so the 7 ticks survive only because the stored text keeps seven
    // decimals.
    EXPECT_EQ(PlayerPrefsEx::GetDateTime("k", local).ticks(), 7);
    store().setString("k", "nope");
    // Bad text gives the caller's default and one warning that names the key.
    EXPECT_EQ(PlayerPrefsEx::GetDateTime("k", local).ticks(), local.ticks());
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "'k'"), 1u);
}
