/*
 * Checks the stored settings: typed values in memory, a JSON file written only by save(), and
 * recovery when that file or its temporary copy is damaged. Most tests write raw bytes with
 * writeRaw(), call restart() to make a new engine load them, and then read values, log counts and
 * the files left in the folder. The last tests cover the order of disk operations and a child
 * process killed while it is saving. The log outlives a restart, so tests clear it before counting
 * the warnings of one particular load.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/SeededRandom.h"
#include "engine/core/Utf8.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "support/EngineTest.h"

using namespace eng;

class SettingsTest : public spytest::EngineTest {
protected:
    std::string path(const std::string& name = Settings::FileName) const { return (dir / name).string(); }
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before a restart reads it. Binary mode keeps them unchanged.
    void writeRaw(const std::string& text) const { std::ofstream(path(), std::ios::binary) << text; }
    std::string readRaw(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A new engine reads the file afresh, as the next start of the game would.
    Settings& restart() {
        // Values that were set but not saved are lost here. Use the returned reference afterwards,
        // as earlier ones belong to the engine that was reset.
        Engine::reset();
        return Settings::instance();
    }
};

TEST_F(SettingsTest, TypedValuesWithDefaultsForMissingOrOtherTypes) {
    auto& s = Settings::instance();
    EXPECT_FALSE(s.hasKey("a"));
    EXPECT_EQ(s.getInt("a", 7), 7);
    s.setInt("a", 5);
    s.setFloat("f", 1.5f);
    s.setString("t", "x");
    EXPECT_TRUE(s.hasKey("a"));
    EXPECT_EQ(s.getInt("a", 7), 5);
    // A type mismatch gives the caller's default, just as a missing key does; nothing is
    // converted.
    EXPECT_EQ(s.getFloat("a", 2.0f), 2.0f);  // an int is not read as a float
    EXPECT_EQ(s.getString("a", "d"), "d");
    EXPECT_EQ(s.getInt("f", -1), -1);
    EXPECT_EQ(s.getFloat("f"), 1.5f);
    EXPECT_EQ(s.getString("t"), "x");
    s.setString("a", "now text");  // a key holds one value of one type
    // Storing the text replaced the integer 5, so the integer getter falls back to 9.
    EXPECT_EQ(s.getInt("a", 9), 9);
    EXPECT_EQ(s.getString("a"), "now text");
    s.deleteKey("a");
    EXPECT_FALSE(s.hasKey("a"));
    s.deleteKey("never there");
    EXPECT_EQ(s.getFloat("missing"), 0.0f);
    EXPECT_EQ(s.getInt("missing"), 0);
    EXPECT_EQ(s.getString("missing"), "");
}

TEST_F(SettingsTest, OnlySaveWritesAndEveryValueSurvivesExactly) {
    auto& s = Settings::instance();
    s.setInt("lost", 1);
    EXPECT_FALSE(std::filesystem::exists(path()));
    EXPECT_EQ(restart().hasKey("lost"), false);

    auto& t = Settings::instance();
    // Values that a decimal text form easily loses: the sign of zero, the smallest and largest
    // magnitudes, infinities and NaN. 16777217 is 2^24 + 1, which a float cannot hold; the literal
    // is already rounded to 16777216.
    const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), 16777217.0f};
    for (size_t i = 0; i < std::size(floats); ++i) t.setFloat("f" + std::to_string(i), floats[i]);
    t.setInt("min", std::numeric_limits<int32_t>::min());
    t.setInt("max", std::numeric_limits<int32_t>::max());
    // Mixes characters that JSON must escape, multi-byte UTF-8 and text that looks like a stored
    // entry, which must stay plain text.
    const std::string text = "quote \" back \\ new\nline tab\t \xc3\xa9 \xe2\x82\xac {\"int\":1}";
    t.setString("text", text);
    t.setString("", "empty key");
    t.setString("TIMELOG_game_playing \xf0\x9f\x98\x80", "");
    // Setters change memory only; save() is what raises the count.
    EXPECT_EQ(t.flushCount(), 0);
    ASSERT_TRUE(t.save());
    EXPECT_EQ(t.flushCount(), 1);

    auto& u = restart();
    EXPECT_EQ(log->count(LogLevel::Warning), 0u);
    for (size_t i = 0; i < std::size(floats); ++i) {
        // 123 is not among the stored values, so a lost key cannot pass as a match.
        const float got = u.getFloat("f" + std::to_string(i), 123.0f);
        // Bytes are compared because == would treat -0.0 and 0.0 as equal. NaN is unequal even to
        // itself and may come back with other bits, so for it being NaN is enough.
        EXPECT_EQ(std::memcmp(&got, &floats[i], sizeof got) == 0 || (std::isnan(got) && std::isnan(floats[i])), true)
            << i;
    }
    EXPECT_EQ(u.getInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(u.getInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(u.getString("text"), text);
    EXPECT_EQ(u.getString(""), "empty key");
    EXPECT_TRUE(u.hasKey("TIMELOG_game_playing \xf0\x9f\x98\x80"));
    // The count starts at zero with the new engine, and loading a good file writes nothing.
    EXPECT_EQ(u.flushCount(), 0);
}

TEST_F(SettingsTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Unlike a single bad entry, these spoil the file as a whole. The bracket case nests 200000
    // levels deep, which the reader must reject without exhausting the stack; the last one is
    // valid JSON made too long by its trailing spaces.
    const std::string cases[] = {
        "",
        "not json",
        "5",
        "{\"a\": {\"int\": 1}",                          // cut short
        "{\"a\": {\"int\": 1}} trailing",
        "[]",
        "{\"a\": {\"int\": 1}, \"a\": {\"int\": 2}}",   // duplicate key
        "{\"a\": {\"text\": \"\xff\xfe\"}}",             // not UTF-8
        std::string(200000, '[') + std::string(200000, ']'),
        "{\"a\": {\"int\": 1}}" + std::string(SettingsFile::MaxBytes, ' '),
    };
    for (const auto& raw : cases) {
        SCOPED_TRACE(raw.substr(0, 60));
        // With the previous copy still there, the next one would get a numbered name instead of
        // this one.
        std::filesystem::remove(path(std::string(Settings::FileName) + ".bad"));
        writeRaw(raw);
        log->clear();
        auto& s = restart();
        EXPECT_FALSE(s.hasKey("a"));
        EXPECT_EQ(log->count(LogLevel::Warning, "Stored settings unreadable"), 1u);
        EXPECT_FALSE(std::filesystem::exists(path()));
        // The copy must match byte for byte, so that nothing in the damaged file is lost.
        EXPECT_EQ(readRaw(std::string(Settings::FileName) + ".bad"), raw);
        // The store works on: the next save writes a good file.
        s.setInt("b", 2);
        ASSERT_TRUE(s.save());
        EXPECT_EQ(restart().getInt("b"), 2);
    }
    // A well-formed file of the accepted shapes reads without warnings.
    writeRaw(" {\"i\": {\"int\": -3}, \"f\": {\"float\": 2}, \"g\": {\"float\": \"-Infinity\"}, \"t\": {\"text\": \"\"}} ");
    log->clear();
    auto& s = restart();
    EXPECT_EQ(log->count(LogLevel::Warning), 0u);
    EXPECT_EQ(s.getInt("i"), -3);
    // A whole number is accepted for a float entry.
    EXPECT_EQ(s.getFloat("f"), 2.0f);
    // JSON has no literal for infinity, so the file holds it as a string.
    EXPECT_EQ(s.getFloat("g"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(s.hasKey("t"));
}

TEST_F(SettingsTest, AnUnreadableEntryIsLeftOutWithAWarningAndTheOthersAreKept) {
    // Each is valid JSON but not an object with exactly one known type and a fitting value. The
    // integers lie one past either end of the int32 range, and 1e39 exceeds the largest float,
    // about 3.4e38.
    const std::string entries[] = {
        "1",
        "\"text\"",
        "[1, [2]]",
        "{\"int\": 1.5}",
        "{\"int\": 2147483648}",
        "{\"int\": -2147483649}",
        "{\"float\": 1e39}",
        "{\"float\": \"abc\"}",
        "{\"text\": 5}",
        "{\"bool\": true}",
        "{\"int\": null}",
        "{}",
        "{\"int\": 1, \"text\": \"x\"}",
        "{\"int\": {\"int\": 1}}",
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry);
        // The bad entry sits between two good ones, so reading has to carry on past it.
        writeRaw("{\"_session_index\": {\"int\": 7}, \"bad\": " + entry + ", \"_install_time\": {\"text\": \"kept\"}}");
        log->clear();
        auto& s = restart();
        EXPECT_FALSE(s.hasKey("bad"));
        EXPECT_EQ(s.getInt("_session_index"), 7);
        EXPECT_EQ(s.getString("_install_time"), "kept");
        // The total equals the count for 'bad' on the next line, so no other warning was given;
        // the file itself also stays in place.
        EXPECT_EQ(log->count(LogLevel::Warning), 1u);
        EXPECT_EQ(log->count(LogLevel::Warning, "Stored setting 'bad' unreadable"), 1u);
        EXPECT_FALSE(std::filesystem::exists(path(std::string(Settings::FileName) + ".bad")));
    }
}

TEST_F(SettingsTest, AValueThatWouldPassTheFileLimitIsRefusedAndTheOldValueKept) {
    auto& s = Settings::instance();
    s.setInt("other", 1);
    ASSERT_TRUE(s.setString("big", "small"));
    ASSERT_TRUE(s.save());
    const std::string huge(9'000'000, 'x');
    EXPECT_FALSE(s.setString("big", huge));
    EXPECT_FALSE(s.setString("new", huge));
    // A refusal is reported by the return value and by one error naming the key; the store is left
    // as it was.
    EXPECT_EQ(log->count(LogLevel::Error, "Stored setting 'big' refused"), 1u);
    EXPECT_EQ(log->count(LogLevel::Error, "Stored setting 'new' refused"), 1u);
    EXPECT_EQ(s.getString("big"), "small");
    EXPECT_FALSE(s.hasKey("new"));
    EXPECT_EQ(s.getInt("other"), 1);
    // Just below the limit is stored and reads back.
    const std::string fits(SettingsFile::MaxBytes - 200, 'y');
    EXPECT_TRUE(s.setString("big", fits));
    ASSERT_TRUE(s.save());
    log->clear();
    auto& back = restart();
    EXPECT_EQ(log->count(LogLevel::Warning), 0u);
    EXPECT_EQ(back.getString("big"), fits);
    EXPECT_EQ(back.getInt("other"), 1);
}

TEST_F(SettingsTest, EachUnreadableFileKeepsItsOwnCopyAndOnlyTheOldestAreDropped) {
    const std::string bad = std::string(Settings::FileName) + ".bad";
    for (int i = 1; i <= 7; ++i) {
        writeRaw("broken " + std::to_string(i));
        log->clear();
        restart();
        // The first copy has no number, the second ends in ".2", and so on up to ".7".
        const std::string keptAs = i == 1 ? bad : bad + "." + std::to_string(i);
        EXPECT_EQ(log->count(LogLevel::Warning, "the file is kept as " + keptAs), 1u) << i;
        if (i == 2) {
            EXPECT_EQ(readRaw(bad), "broken 1");
            EXPECT_EQ(readRaw(bad + ".2"), "broken 2");
        }
    }
    // At most five copies: the two oldest went first.
    EXPECT_FALSE(std::filesystem::exists(path(bad)));
    EXPECT_FALSE(std::filesystem::exists(path(bad + ".2")));
    // Numbers are not reused after a drop. The sixth file pushes out the plain ".bad" and the
    // seventh pushes out ".2", leaving 3 to 7.
    for (int i = 3; i <= 7; ++i) EXPECT_EQ(readRaw(bad + "." + std::to_string(i)), "broken " + std::to_string(i));
}

TEST_F(SettingsTest, ATemporaryFileLeftByAKilledSaveIsSettledAtLoad) {
    const std::string tmp = std::string(Settings::FileName) + ".tmp";
    const std::string whole = "{\"n\": {\"int\": 2}}";
    {
        SCOPED_TRACE("beside a readable file: stale, removed");
        writeRaw("{\"n\": {\"int\": 1}}");
        std::ofstream(path(tmp), std::ios::binary) << whole;
        // The two files hold different numbers, so 1 proves that the main file won over the
        // temporary one.
        EXPECT_EQ(restart().getInt("n"), 1);
        EXPECT_FALSE(std::filesystem::exists(path(tmp)));
        EXPECT_EQ(log->count(LogLevel::Warning), 0u);
    }
    {
        SCOPED_TRACE("whole, the file missing: kept for recovery, nothing guessed");
        std::filesystem::remove(path());
        std::ofstream(path(tmp), std::ios::binary) << whole;
        log->clear();
        auto& s = restart();
        // A whole temporary file is not loaded in place of the missing one; the store starts empty
        // and only a warning points to it.
        EXPECT_FALSE(s.hasKey("n"));
        EXPECT_EQ(log->count(LogLevel::Warning, "temporary file " + tmp + " is whole"), 1u);
        ASSERT_TRUE(s.setInt("m", 3) && s.save());
        // The next save needs the temporary name itself, so the old content must have been moved
        // aside rather than overwritten.
        EXPECT_EQ(readRaw(tmp + ".bad"), whole);
    }
    {
        SCOPED_TRACE("broken, the file missing: removed");
        // The save in the block above created the file again, so it has to go before this case.
        std::filesystem::remove(path());
        std::ofstream(path(tmp), std::ios::binary) << "{\"n\": {\"in";
        log->clear();
        restart();
        EXPECT_FALSE(std::filesystem::exists(path(tmp)));
        EXPECT_EQ(log->count(LogLevel::Warning), 0u);
    }
}

TEST_F(SettingsTest, WarningsQuoteBytesThatAreNotUtf8Escaped) {
    // The invalid bytes stand in a value, outside any value, and in a key.
    for (const std::string raw : {"{\"a\": {\"text\": \"\xff\xfe\"}}", "\xc3{", "{\"a\": {\"int\": 1}, \"\xe9\": 1}"}) {
        writeRaw(raw);
        log->clear();
        restart();
        // Without at least one warning the loop below would have nothing to check and would pass.
        ASSERT_GE(log->count(LogLevel::Warning), 1u);
        for (const auto& line : log->lines()) EXPECT_TRUE(Utf8::isValid(line.text)) << line.text;
    }
}

TEST_F(SettingsTest, ASaveFlushesTheFileRenamesItAndThenFlushesTheFolder) {
    // The journal belongs to the current engine, so a new one must be fetched after the reset
    // further down.
    auto& journal = Engine::get<Files::SyncJournal>();
    auto& s = Settings::instance();
    s.setInt("a", 1);
    ASSERT_TRUE(s.save());
    const std::string file = path(), folder = dir.string();
    // The order is what protects the data: contents reach the disk before the rename gives them
    // the real name, and the folder flush then makes the rename itself durable. Renaming first
    // could leave the real name on incomplete contents after a power loss.
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"flush " + file + ".tmp", "rename " + file + ".tmp -> " + file,
                                                       "flush folder " + folder}));
    // Keeping an unreadable file aside at the next start is a rename too.
    writeRaw("broken");
    Engine::reset();
    auto& next = Engine::get<Files::SyncJournal>();
    // Called only for its effect: creating the store loads the file and sets the broken one aside.
    Settings::instance();
    EXPECT_EQ(next.steps, (std::vector<std::string>{"rename " + file + " -> " + file + ".bad", "flush folder " + folder}));
}

namespace {
// Kills and reaps the child however the test ends.
struct ChildGuard {
    // Zero means already reaped. The destructor must skip it, because kill() with pid 0 signals
    // the caller's whole process group.
    pid_t pid;
    ~ChildGuard() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};
} // namespace

TEST_F(SettingsTest, FileSurvivesAProcessKilledBetweenFlushes) {
    // A child flushes states in a loop; it is killed at seeded random moments. After each kill the file
    // must hold one whole state: every key from the same round.
    SeededRandom rnd(2024);
    // The highest round seen in the file so far; each kill must leave a higher one.
    int32_t last = 0;
    for (int round = 0; round < 6; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // The child drops the engine inherited through fork and loads the file itself.
            Engine::reset();
            auto& s = Settings::instance();
            // Continues from the saved number and has no exit, so the child cannot fall through
            // into the parent's code below.
            for (int32_t n = s.getInt("n") + 1;; ++n) {
                s.setInt("n", n);
                s.setFloat("half", static_cast<float>(n) / 2.0f);
                // Length and letter both follow from n, so a text from another round would show.
                // For n = 1 it is 4001 times 'b', and "half" is 0.5.
                s.setString("text", std::string(static_cast<size_t>(4000 + n % 97), static_cast<char>('a' + n % 26)));
                s.save();
                // Sent once, after the first save of this child, because the file it loaded held
                // `last`.
                if (n == last + 1) (void)!::write(ready[1], "x", 1);
            }
        }
        // Set up right after the fork, so a failed ASSERT below cannot leave the child running.
        ChildGuard guard{child};
        ::close(ready[1]);
        char byte = 0;
        // Blocks until the child has saved once. The parent has closed its own write end, so a
        // child that dies early gives 0 here instead of a hang.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);  // at least one flush of this round happened
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(rnd.next(0, 20000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child is reaped and its pid may be reused, so the guard must not signal it again.
        guard.pid = 0;
        // Confirms that the signal ended the child, not an exit of its own.
        ASSERT_TRUE(WIFSIGNALED(status));

        log->clear();
        auto& s = restart();
        // A kill may leave a temporary file behind, but beside a readable main file that must
        // cause no warning.
        ASSERT_EQ(log->count(LogLevel::Warning), 0u) << "round " << round;
        const int32_t n = s.getInt("n", -1);
        // One save was confirmed before the kill, so the number must have grown; a missing key
        // gives -1 and fails here.
        ASSERT_GT(n, last) << "round " << round;
        // Both values are worked out again from n, so a file mixing two rounds would not match.
        EXPECT_EQ(s.getFloat("half"), static_cast<float>(n) / 2.0f);
        EXPECT_EQ(s.getString("text"), std::string(static_cast<size_t>(4000 + n % 97), static_cast<char>('a' + n % 26)));
        last = n;
    }
}
