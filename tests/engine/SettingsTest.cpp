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

#include "engine/core/SeededRandom.h"
#include "engine/io/Settings.h"
#include "support/EngineTest.h"

using namespace eng;

class SettingsTest : public spytest::EngineTest {
protected:
    std::string path(const std::string& name = Settings::FileName) const { return (dir / name).string(); }
    void writeRaw(const std::string& text) const { std::ofstream(path(), std::ios::binary) << text; }
    std::string readRaw(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A new engine reads the file afresh, as the next start of the game would.
    Settings& restart() {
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
    EXPECT_EQ(s.getFloat("a", 2.0f), 2.0f);  // an int is not read as a float
    EXPECT_EQ(s.getString("a", "d"), "d");
    EXPECT_EQ(s.getInt("f", -1), -1);
    EXPECT_EQ(s.getFloat("f"), 1.5f);
    EXPECT_EQ(s.getString("t"), "x");
    s.setString("a", "now text");  // a key holds one value of one type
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
    const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), 16777217.0f};
    for (size_t i = 0; i < std::size(floats); ++i) t.setFloat("f" + std::to_string(i), floats[i]);
    t.setInt("min", std::numeric_limits<int32_t>::min());
    t.setInt("max", std::numeric_limits<int32_t>::max());
    const std::string text = "quote \" back \\ new\nline tab\t \xc3\xa9 \xe2\x82\xac {\"int\":1}";
    t.setString("text", text);
    t.setString("", "empty key");
    t.setString("TIMELOG_game_playing \xf0\x9f\x98\x80", "");
    EXPECT_EQ(t.flushCount(), 0);
    ASSERT_TRUE(t.save());
    EXPECT_EQ(t.flushCount(), 1);

    auto& u = restart();
    EXPECT_EQ(log->count(LogLevel::Warning), 0u);
    for (size_t i = 0; i < std::size(floats); ++i) {
        const float got = u.getFloat("f" + std::to_string(i), 123.0f);
        EXPECT_EQ(std::memcmp(&got, &floats[i], sizeof got) == 0 || (std::isnan(got) && std::isnan(floats[i])), true)
            << i;
    }
    EXPECT_EQ(u.getInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(u.getInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(u.getString("text"), text);
    EXPECT_EQ(u.getString(""), "empty key");
    EXPECT_TRUE(u.hasKey("TIMELOG_game_playing \xf0\x9f\x98\x80"));
    EXPECT_EQ(u.flushCount(), 0);
}

TEST_F(SettingsTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string cases[] = {
        "",
        "not json",
        "{\"a\": {\"int\": 1}",                          // cut short
        "{\"a\": {\"int\": 1}} trailing",
        "[]",
        "{\"a\": 1}",
        "{\"a\": {\"int\": 1.5}}",
        "{\"a\": {\"int\": 2147483648}}",
        "{\"a\": {\"int\": -2147483649}}",
        "{\"a\": {\"float\": 1e39}}",
        "{\"a\": {\"float\": \"abc\"}}",
        "{\"a\": {\"text\": 5}}",
        "{\"a\": {\"bool\": true}}",
        "{\"a\": {\"int\": null}}",
        "{\"a\": {}}",
        "{\"a\": {\"int\": 1, \"text\": \"x\"}}",
        "{\"a\": {\"int\": 1}, \"a\": {\"int\": 2}}",   // duplicate key
        "{\"a\": {\"int\": {\"int\": 1}}}",
        "{\"a\": {\"text\": \"\xff\xfe\"}}",             // not UTF-8
        std::string(200000, '[') + std::string(200000, ']'),
        "{\"a\": {\"int\": 1}}" + std::string(SettingsFile::MaxBytes, ' '),
    };
    for (const auto& raw : cases) {
        SCOPED_TRACE(raw.substr(0, 60));
        std::filesystem::remove(path(std::string(Settings::FileName) + ".bad"));
        writeRaw(raw);
        log->clear();
        auto& s = restart();
        EXPECT_FALSE(s.hasKey("a"));
        EXPECT_EQ(log->count(LogLevel::Warning, "Stored settings unreadable"), 1u);
        EXPECT_FALSE(std::filesystem::exists(path()));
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
    EXPECT_EQ(s.getFloat("f"), 2.0f);
    EXPECT_EQ(s.getFloat("g"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(s.hasKey("t"));
}

namespace {
// Kills and reaps the child however the test ends.
struct ChildGuard {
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
    int32_t last = 0;
    for (int round = 0; round < 6; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            Engine::reset();
            auto& s = Settings::instance();
            for (int32_t n = s.getInt("n") + 1;; ++n) {
                s.setInt("n", n);
                s.setFloat("half", static_cast<float>(n) / 2.0f);
                s.setString("text", std::string(static_cast<size_t>(4000 + n % 97), static_cast<char>('a' + n % 26)));
                s.save();
                if (n == last + 1) (void)!::write(ready[1], "x", 1);
            }
        }
        ChildGuard guard{child};
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);  // at least one flush of this round happened
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(rnd.next(0, 20000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        guard.pid = 0;
        ASSERT_TRUE(WIFSIGNALED(status));

        log->clear();
        auto& s = restart();
        ASSERT_EQ(log->count(LogLevel::Warning), 0u) << "round " << round;
        const int32_t n = s.getInt("n", -1);
        ASSERT_GT(n, last) << "round " << round;
        EXPECT_EQ(s.getFloat("half"), static_cast<float>(n) / 2.0f);
        EXPECT_EQ(s.getString("text"), std::string(static_cast<size_t>(4000 + n % 97), static_cast<char>('a' + n % 26)));
        last = n;
    }
}
