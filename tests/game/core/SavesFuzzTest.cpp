// Seeded mutations of the saved fixtures: the reader must answer every one without crashing, and
// whatever it accepts must write and read back to the same stream.
#include <gtest/gtest.h>

#include <random>

#include "engine/io/nrbf/Codec.h"
#include "game/core/GameModuleBase.h"
#include "game/core/DataSavesRoots.h"
#include "game/mission/GameSavesData.h"
#include "game/loot/LootSaveData.h"
#include "support/SavesDump.h"

using namespace game;
namespace nrbf = eng::nrbf;

namespace {

using Bytes = std::vector<uint8_t>;

// Applies one to four random edits to its own copy of the bytes. The generator is passed by
// reference, so the next call continues the sequence and gets other edits. The loop ends early
// once the data is empty, since no position is left to edit.
Bytes mutate(Bytes b, std::mt19937& rng) {
    // Gives an index from 0 to n - 1, or 0 when n is 0, which avoids a division by zero.
    auto pick = [&](size_t n) { return n ? static_cast<size_t>(rng() % n) : 0; };
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits && !b.empty(); ++e) {
        const size_t at = pick(b.size());
        switch (rng() % 7) {
        case 0: b[at] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
        case 1: b[at] = static_cast<uint8_t>(rng()); break;
        case 2: {  // an extreme 32-bit value: counts, lengths and ids
            static const uint32_t extremes[] = {0, 1, 0x7F, 0x80, 0xFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 2, 5};
            const uint32_t v = extremes[rng() % std::size(extremes)];
            // Writes the low byte first and stops at the end of the data: two bytes before the
            // end, only the lower half of the value is written.
            for (size_t i = 0; i < 4 && at + i < b.size(); ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
            break;
        }
        // Removes 1 to 16 bytes, or fewer when the data ends sooner.
        case 3: b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), at + 1 + pick(16)))); break;
        case 4: b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(rng())); break;
        case 5: {  // repeat a stretch
            const size_t n = std::min(b.size() - at, 1 + pick(32));
            // Copied out first, because inserting into a vector from a range of its own elements
            // is not allowed.
            const Bytes stretch(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(pick(b.size())), stretch.begin(), stretch.end());
            break;
        }
        // Cuts the data off at the chosen position, and position 0 leaves it empty.
        default: b.resize(at); break;
        }
    }
    return b;
}

// Mutates one fixture many times and returns how many results the reader accepted. A refusal must
// come with a message. The fixed seed makes a failing round repeatable.
template <class T>
int fuzz(const std::string& fixture, uint32_t seed, int rounds) {
    const Bytes original = spytest::fixtureBytes(fixture);
    std::mt19937 rng(seed);
    int accepted = 0;
    for (int i = 0; i < rounds; ++i) {
        const Bytes input = mutate(original, rng);
        std::shared_ptr<T> record;
        const auto result = nrbf::read(input, record, savedRootTypes());
        if (!result) {
            EXPECT_FALSE(result.message.empty());
            continue;
        }
        ++accepted;
        // The comparison uses this stream and not the input, because an accepted input may hold
        // bytes that the record does not keep, such as trailing ones.
        const Bytes written = nrbf::write(*record);
        std::shared_ptr<T> again;
        const auto second = nrbf::read(written, again);
        EXPECT_TRUE(second) << fixture << " round " << i << ": " << second.message;
        // If the second read failed there may be no record to dereference, and the failure has
        // already been reported above.
        if (second) {
            EXPECT_EQ(nrbf::write(*again), written) << fixture << " round " << i;
        }
    }
    return accepted;
}

TEST(SavesFuzzTest, MutatedFixturesAreReadSafely) {
    int accepted = 0;
    // Each call has its own seed, so changing the rounds of one fixture does not alter the
    // mutations of the others. Together they make 20500 rounds.
    accepted += fuzz<GameSavesData>("sample/data_GameSavesData.dat", 1, 8000);
    accepted += fuzz<GameSavesData>("fresh/data_GameSavesData.dat", 2, 4000);
    accepted += fuzz<LootSaveData>("sample/data_LootSaveData.dat", 3, 5000);
    accepted += fuzz<LootSaveData>("fresh/data_LootSaveData.dat", 4, 2500);
    accepted += fuzz<GameModuleBase::EmptySaves>("fresh/gmod_DravikUISet_EmptySaves.dat", 5, 1000);
    EXPECT_GT(accepted, 0);  // some mutations (values, trailing bytes) stay readable
}

} // namespace
