/*
 * Writes one damaged loot save after another to disk and loads each through a new DataSavesObject.
 * Each load must leave an empty record in memory, the damaged bytes in a .bad copy and a fresh
 * file in place of the old one. Memory use and log text are checked on the way, since both could
 * be driven by values from the damaged file.
 */
#define SPY_DEFINE_ALLOCATION_WATCH
#include "support/AllocationWatch.h"

#include "support/EngineTest.h"
#include "support/SavesDump.h"

#include <functional>
#include <random>

#include "engine/core/Utf8.h"
#include "game/core/DataSaves.h"
#include "game/loot/LootSaveData.h"

using namespace game;

namespace {

using Bytes = std::vector<uint8_t>;

// Byte changes to the sample inventory; offsets are those of data_LootSaveData.records.txt.
Bytes patched(size_t offset, const Bytes& with) {
    // Overwrites bytes in place and never grows the file, so offset plus the size of the patch
    // must stay within the fixture.
    Bytes b = spytest::fixtureBytes("sample/data_LootSaveData.dat");
    std::copy(with.begin(), with.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
    return b;
}

// The bytes come from a function, so a fixture is read when its case runs and not while the static
// table is built.
struct Case {
    const char* name;
    std::function<Bytes()> bytes;
};

const Case kCases[] = {
    {"empty", [] { return Bytes{}; }},
    {"truncated", [] { Bytes b = spytest::fixtureBytes("sample/data_LootSaveData.dat"); b.resize(b.size() / 2); return b; }},
    {"random bytes", [] {
         // The fixed seed gives the same 4096 bytes on each run.
         std::mt19937 rng(7);
         Bytes b(4096);
         for (auto& x : b) x = static_cast<uint8_t>(rng());
         return b;
     }},
    {"wrong type name", [] { return patched(0x1d6 + 6, {'L', 'o', 'o', 't', 'I', 't', 'e', 'z'}); }},  // "LootItez"
    {"id out of range", [] { return patched(0x1b6 + 1, {0xF0, 0xFF, 0xFF, 0x7F}); }},               // first item reference
    {"huge length", [] { return patched(0x20c + 5, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}); }},              // length of 'money'
    {"key not UTF-8", [] { return patched(0x20c + 6, {0xFF}); }},                                     // 'money' -> '\xFFoney'
    {"size beyond the array", [] { return patched(0x192, {9, 0, 0, 0}); }},                          // _size 9 of 8
};

class DataSavesBadInputTest : public spytest::EngineTest {};

TEST_F(DataSavesBadInputTest, UnreadableFilesAreKeptAsBadAndReplacedByFreshRecords) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case expects exactly one "Can't load" line, so lines of the previous case must go.
        log->clear();
        std::filesystem::remove(dir / "data_LootSaveData.dat.bad");  // so the copy of this case is found by its name
        const Bytes bad = c.bytes();
        ASSERT_TRUE(eng::Files::writeAll("data_LootSaveData.dat", bad));
        DataSavesObject<LootSaveData> holder;
        {
            // Watches Load alone. A length or count read from the file must not be turned into an
            // allocation of that size before it is checked against the data.
            spytest::AllocationWatch watch;
            holder.Load();
            EXPECT_LT(watch.largest(), 256u * 1024);
        }
        EXPECT_EQ(log->count(eng::LogLevel::Info, "Can't load saves data_LootSaveData.dat"), 1u);
        // Messages may quote text from the file, such as the key with the invalid byte, but must
        // still be valid UTF-8.
        for (const auto& line : log->lines()) EXPECT_TRUE(eng::Utf8::isValid(line.text)) << line.text;
        ASSERT_TRUE(holder.Data());
        EXPECT_TRUE(holder.Data()->Storage->empty());

        Bytes kept, now;
        ASSERT_TRUE(eng::Files::readAll("data_LootSaveData.dat.bad", kept));
        EXPECT_EQ(kept, bad);
        ASSERT_TRUE(eng::Files::readAll("data_LootSaveData.dat", now));
        EXPECT_EQ(now, spytest::fixtureBytes("fresh/data_LootSaveData.dat"));
    }
}

} // namespace
