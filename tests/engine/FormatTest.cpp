#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Format.h"

using namespace eng;

namespace {
enum class Quality { Low, High };
const char* toString(Quality q) { return q == Quality::Low ? "Low" : "High"; }

struct Row {
    std::string got;
    const char* want;
};
} // namespace

TEST(FormatTest, CompositeItemsAndLiterals) {
    const Row rows[] = {
        {format("x{0}", 3), "x3"},
        {format("{1}-{0}-{1}", "a", "b"), "b-a-b"},
        {format("{{0}} {{{0}}}", 7), "{0} {7}"},
        {format("<color=#{0}>{1} uses</color>", "FF0000", 5), "<color=#FF0000>5 uses</color>"},
        {format("{0:0.#}s", 0.35f), "0.4s"},
        {format("no items"), "no items"},
        {format("{0}", true), "True"},
        {format("{0}{1}", false, 'c'), "Falsec"},
        {format("{0}", std::string("text")), "text"},
        {format("{0:n2}", "text"), "text"},  // texts ignore number formats
        {format("{0} {1}", Quality::High, Quality::Low), "High Low"},
        {format("{0}", int64_t{-9223372036854775807LL - 1}), "-9223372036854775808"},
        {format("{0}", uint64_t{18446744073709551615ULL}), "18446744073709551615"},
        {format("{0}_{1}", "area_open", 2), "area_open_2"},
        {format("[{0}]", static_cast<const char*>(nullptr)), "[]"},
    };
    for (const auto& r : rows) EXPECT_EQ(r.got, r.want);
}

TEST(FormatTest, MalformedCompositesThrow) {
    for (const char* bad : {"{", "}", "{0", "{x}", "{1}", "a}b", "{0:n2", "{0:zz}", "{0:n123}", "{0:0.#x}"})
        EXPECT_THROW(format(bad, 1.5), FormatError) << bad;
}

TEST(FormatTest, PlainFloatsKeepSevenDigitsAndDoublesFifteen) {
    constexpr float fnan = std::numeric_limits<float>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const Row rows[] = {
        {format("{0}", 0.1f), "0.1"},
        {format("{0}", 1.0f / 3.0f), "0.3333333"},
        {format("{0}", 1.0 / 3.0), "0.333333333333333"},
        {format("{0}", 16777216.0f), "1.677722E+07"},
        {format("{0}", 1234567.0f), "1234567"},
        {format("{0}", 0.00001f), "1E-05"},
        {format("{0}", 0.0001), "0.0001"},
        {format("{0}", 1.5e-7), "1.5E-07"},
        {format("{0}", 1e15), "1E+15"},
        {format("{0}", 123456789012345.0), "123456789012345"},
        {format("{0}", 2.5), "2.5"},
        {format("{0}", -0.0f), "0"},
        {format("{0}", -0.0), "0"},
        {format("{0}", -12.25), "-12.25"},
        {format("{0}", 0.1 + 0.2), "0.3"},
        {format("{0}", 1e300), "1E+300"},
        {format("{0}", fnan), "NaN"},
        {format("{0}", inf), "Infinity"},
        {format("{0}", -inf), "-Infinity"},
        {format("{0:n0}", -inf), "-Infinity"},
    };
    for (const auto& r : rows) EXPECT_EQ(r.got, r.want);
}

TEST(FormatTest, NumberFormatsRoundHalfAwayAfterSignificantDigits) {
    const Row rows[] = {
        {format("{0:0}", 2.5), "3"},
        {format("{0:0}", 3.5), "4"},
        {format("{0:0}", -2.5), "-3"},
        {format("{0:0.#}", 0.35f), "0.4"},
        {format("{0:n0}", 12345.5), "12,346"},
        {format("{0:n2}", 1.005), "1.01"},
        {format("{0:n0}", -0.4), "0"},
        {format("{0:n2}", -0.001), "0.00"},
        {format("{0:0.#}", -0.04), "0"},
        {format("{0:0}", -0.0), "0"},
        {format("{0:n0}", 999.5), "1,000"},
        {format("{0:n1}", 9.96), "10.0"},
        {format("{0:n1}", 1234567.25f), "1,234,567.0"},  // float: 7 digits, then rounding
        {format("{0:n2}", 1234.5), "1,234.50"},
        {format("{0:n}", 1234.5), "1,234.50"},
        {format("{0:N0}", 100), "100"},
        {format("{0:n0}", 1000), "1,000"},
        {format("{0:n0}", -1234567), "-1,234,567"},
        {format("{0:n2}", int64_t{-9223372036854775807LL - 1}), "-9,223,372,036,854,775,808.00"},
        {format("{0:n0}", 123456789012345678.0), "123,456,789,012,346,000"},
        {format("{0:0}", 1e20), "100000000000000000000"},
        {format("{0:0}", 0.4999), "0"},
        {format("{0:0}", 0.5f), "1"},
        {format("{0:0.#}", 12.0), "12"},
        {format("{0:0.#}", 1.26), "1.3"},
        {format("{0:0.#}", 3.04), "3"},
        {format("{0:0.#}", 0.5), "0.5"},
        {format("{0:0.#}", 0.96), "1"},
        {format("{0:0.#}", 7), "7"},
        {format("{0:0.00}", 2.0), "2.00"},
        {format("{0:00}", 5), "05"},
        {format("{0:#.#}", 0.5), ".5"},
        {format("{0:0.#}", 0.04), "0"},
        {format("{0:0}", 0.0000001), "0"},
        {format("{0:n0}", 0.5), "1"},
    };
    for (const auto& r : rows) EXPECT_EQ(r.got, r.want);
}

TEST(FormatTest, ColourHexClampsAndRoundsHalvesToEven) {
    EXPECT_EQ(colorHex(1.0f, 0.0f, 0.5f), "FF0080");  // 127.5 -> 128
    EXPECT_EQ(colorHex(2.0f, -1.0f, std::nanf("")), "FF0000");
    EXPECT_EQ(colorHex(glm::vec4(0.1f, 0.2f, 0.3f, 1.0f)), "1A334C");  // in float: 25.5 -> 26, 51, 76.5 -> 76
    EXPECT_EQ(colorHex(0.5f / 255.0f, 2.5f / 255.0f, 1.0f / 255.0f), "000201");
}
