/*
 * Pins the number generators to exact sequences: SeededRandom to draws stored in a fixture file,
 * and the engine's shared Random to xorshift arithmetic repeated in the test. Several tests run
 * two generators from one seed, or seed one twice, and compare a later draw, which shows how many
 * draws a call has spent. Random is one shared instance with state, so a sequence to be compared
 * starts from a new seed or an engine reset.
 */
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SeededRandom.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Expected draws for one seed. Each list starts from a newly seeded generator, so the three are
// not successive parts of one sequence.
struct Reference {
    int32_t seed;
    std::vector<int32_t> next0to100;
    std::vector<double> doubles;
    std::vector<int32_t> nexts;
};

std::vector<Reference> loadReference() {
    // If the file cannot be opened the loop does not run, and the empty result fails the size
    // check in the test.
    std::ifstream in(std::string(SPY_TEST_FIXTURES) + "/random.txt");
    std::vector<Reference> refs;
    std::string line;
    while (std::getline(in, line)) {
        // This has to come before the skipping of '#' lines, as a seed header starts with '#' too.
        // The prefix is 7 characters long, so "# seed 42" leaves "42".
        if (line.rfind("# seed ", 0) == 0) {
            refs.push_back({std::stoi(line.substr(7)), {}, {}, {}});
            continue;
        }
        // Values ahead of the first seed header have no entry to go into, and refs.back() on an
        // empty vector would be undefined.
        if (line.empty() || line[0] == '#' || refs.empty()) continue;
        std::istringstream fields(line);
        std::string kind, value;
        fields >> kind >> value;
        if (kind == "next_0_100") refs.back().next0to100.push_back(std::stoi(value));
        else if (kind == "double") refs.back().doubles.push_back(std::strtod(value.c_str(), nullptr));
        else if (kind == "next") refs.back().nexts.push_back(std::stoi(value));
    }
    return refs;
}

} // namespace

TEST(SeededRandomTest, MatchesReferenceDrawsForEverySeedAndKind) {
    const auto refs = loadReference();
    ASSERT_EQ(refs.size(), 3u);
    for (const auto& ref : refs) {
        SCOPED_TRACE("seed " + std::to_string(ref.seed));
        // The sizes are asserted first because the loop below indexes all three lists up to 19.
        ASSERT_EQ(ref.next0to100.size(), 20u);
        ASSERT_EQ(ref.doubles.size(), 20u);
        ASSERT_EQ(ref.nexts.size(), 20u);
        // One generator for each kind of draw, since every call moves the state on.
        SeededRandom ranged(ref.seed), doubles(ref.seed), plain(ref.seed);
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(ranged.next(0, 100), ref.next0to100[i]) << "draw " << i;
            // Parsed text gives the exact double; == is a bit-exact comparison here.
            EXPECT_EQ(doubles.nextDouble(), ref.doubles[i]) << "draw " << i;
            EXPECT_EQ(plain.next(), ref.nexts[i]) << "draw " << i;
        }
    }
}

TEST(SeededRandomTest, NegativeSeedsMatchPositiveOnesAndMinimumSeedIsUsable) {
    // Each of these can be negated without overflow, even the largest.
    for (int32_t seed : {1, 42, 161803398, 161803399, std::numeric_limits<int32_t>::max()}) {
        SeededRandom pos(seed), neg(-seed);
        for (int i = 0; i < 100; ++i) ASSERT_EQ(pos.next(), neg.next()) << "seed " << seed;
    }
    // INT32_MIN has no positive twin; it is taken as INT32_MAX.
    SeededRandom minSeed(std::numeric_limits<int32_t>::min()), maxSeed(std::numeric_limits<int32_t>::max());
    for (int i = 0; i < 100; ++i) {
        const int32_t v = minSeed.next();
        ASSERT_EQ(v, maxSeed.next());
        ASSERT_GE(v, 0);
        ASSERT_LT(v, std::numeric_limits<int32_t>::max());
    }
}

TEST(SeededRandomTest, EmptyRangeStillSpendsOneDraw) {
    SeededRandom a(7), b(7);
    EXPECT_EQ(a.next(5, 5), 5);
    EXPECT_EQ(a.next(0, 0), 0);
    // Two draws to match the two empty ranges above. If an empty range returned early, a would be
    // two draws behind.
    b.nextDouble();
    b.nextDouble();
    EXPECT_EQ(a.next(), b.next());
}

TEST(SeededRandomTest, WideRangeUsesTwoDrawsAndStaysInside) {
    SeededRandom a(3), b(3);
    // The width is 2^32 - 1, which does not fit in an int32_t.
    const int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = a.next(lo, hi);
        EXPECT_LT(v, hi);
        b.next();
        b.next();
    }
    EXPECT_EQ(a.next(), b.next());
    // Just inside the one-draw form.
    SeededRandom c(3), d(3);
    // The width is 2147483646 - (-1) = 2147483647, the largest an int32_t holds, and it costs a
    // single draw.
    c.next(-1, std::numeric_limits<int32_t>::max() - 1);
    d.next();
    EXPECT_EQ(c.next(), d.next());
}

TEST(SeededRandomTest, BadArgumentsThrow) {
    SeededRandom r(1);
    EXPECT_THROW(r.next(2, 1), std::invalid_argument);
    EXPECT_THROW(r.next(-1), std::invalid_argument);
    // Zero is the lowest limit accepted and can only give 0.
    EXPECT_EQ(r.next(0), 0);
}

class RandomTest : public spytest::EngineTest {};

TEST_F(RandomTest, SeededStateRepeatsAndRangesHoldTheirEnds) {
    auto& rnd = Random::instance();
    rnd.initState(1234);
    std::vector<float> first;
    for (int i = 0; i < 50; ++i) first.push_back(rnd.value());
    rnd.initState(1234);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(rnd.value(), first[i]);

    for (int i = 0; i < 5000; ++i) {
        // The float form may return its upper end, while the integer form below never does.
        const float f = rnd.range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
        const int32_t n = rnd.range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
        const int32_t wide = rnd.range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        ASSERT_LT(wide, std::numeric_limits<int32_t>::max());
        // With the ends reversed the first is still included and the second is not, so the results
        // are 3, 4 and 5.
        const int32_t reversed = rnd.range(5, 2);
        ASSERT_GT(reversed, 2);
        ASSERT_LE(reversed, 5);
        const glm::vec3 p = rnd.insideUnitSphere();
        // The slack above 1 allows for float rounding in the squares.
        ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0001f);
    }
}

TEST_F(RandomTest, XorshiftStepsFromTheSeedWords) {
    // x = seed and each further word is 1812433253 * previous + 1; one step of Marsaglia's xorshift128.
    auto& rnd = Random::instance();
    rnd.initState(0);
    // seed 0: x = 0, y = 1, z = 1812433254, w from z.
    const uint32_t x = 0, w = 1812433253u * 1812433254u + 1u;
    const uint32_t t = x ^ (x << 11);
    const uint32_t out = w ^ (w >> 19) ^ (t ^ (t >> 8));
    // The low 23 bits are divided by 2^23 - 1, so both 0 and 1 can come out.
    EXPECT_EQ(rnd.value(), static_cast<float>(out & 0x7FFFFFu) / 8388607.0f);
    // Seeding again makes the range call use the same first step, so `out` serves for both checks.
    rnd.initState(0);
    const uint32_t again = out;
    EXPECT_EQ(rnd.range(10, 10 + 1000), static_cast<int32_t>(10 + again % 1000));
}

TEST_F(RandomTest, EqualIntEndsGiveThatValueAfterOneDraw) {
    auto& rnd = Random::instance();
    rnd.initState(9);
    EXPECT_EQ(rnd.range(4, 4), 4);
    // This is the second draw after seeding, compared below with the second of two plain draws.
    const float afterEmpty = rnd.value();
    rnd.initState(9);
    rnd.value();
    EXPECT_EQ(rnd.value(), afterEmpty);
}

TEST_F(RandomTest, FreshGeneratorsFollowTheSeedSequenceNotTheClock) {
    auto& rnd = Random::instance();
    rnd.seedFreshSequence(77);
    SeededRandom a = rnd.fresh();
    SeededRandom b = rnd.fresh();
    rnd.seedFreshSequence(77);
    SeededRandom a2 = rnd.fresh();
    SeededRandom b2 = rnd.fresh();
    int differ = 0;
    for (int i = 0; i < 20; ++i) {
        const int32_t va = a.next(), vb = b.next();
        EXPECT_EQ(va, a2.next());
        EXPECT_EQ(vb, b2.next());
        // Single draws of two generators may happen to agree, so only one difference in twenty is
        // asked for.
        differ += va != vb;
    }
    EXPECT_GT(differ, 0);
    // A reset engine starts the same sequence again.
    Engine::reset();
    SeededRandom c = Random::instance().fresh();
    Engine::reset();
    SeededRandom c2 = Random::instance().fresh();
    EXPECT_EQ(c.next(), c2.next());
}
