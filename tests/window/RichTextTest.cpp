/*
 * Checks how tagged text is split into runs, each with its own colour, size and line-end flag, and
 * which strings are accepted as tag colours.
 */
#include <gtest/gtest.h>

#include "engine/window/RichText.h"

using eng::Color;
using eng::window::parseRichText;
using eng::window::parseTagColor;

namespace {

// Flattens runs into one string, with "|" marking a run that ends its line, so a table row can
// state the expected split.
std::string joined(const std::vector<eng::window::TextRun>& runs) {
    std::string s;
    for (const auto& r : runs) s += "[" + r.text + (r.lineEnd ? "|" : "") + "]";
    return s;
}

} // namespace

TEST(RichTextTest, ColourAndSizeTagsSplitRunsAndOthersStayAsText) {
    const Color base{1, 1, 1, 1};
    struct Case {
        const char* text;
        const char* runs;
    } cases[] = {
        {"plain", "[plain]"},
        {"a<color=#FF0000>b</color>c", "[a][b][c]"},
        {"<size=20>big</size> small", "[big][ small]"},
        {"<b>bold</b>", "[<b>bold</b>]"},
        {"<color=#GG0000>x</color>", "[<color=#GG0000>x]"},
        {"<color=#fff", "[<color=#fff]"},
        {"one\ntwo", "[one|][two]"},
        {"</color>stray", "[stray]"},
    };
    // An unknown tag, a bad colour or an unclosed bracket stays as text, but a closing colour tag
    // vanishes even when nothing was opened.
    for (const Case& c : cases) EXPECT_EQ(joined(parseRichText(c.text, base, 36)), c.runs) << c.text;
}

TEST(RichTextTest, RunsCarryTheColourAndSizeInForceAndNestingUnwinds) {
    const auto runs = parseRichText("<color=#00FF0080>g<size=10>s</size></color>w", {1, 1, 1, 1}, 36);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FLOAT_EQ(runs[0].color.g, 1.0f);
    // The last two of the eight hex digits are alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(runs[0].color.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(runs[0].size, 36);
    EXPECT_EQ(runs[1].size, 10);
    // The inner size tag leaves the outer green in force.
    EXPECT_FLOAT_EQ(runs[1].color.r, 0.0f);
    EXPECT_FLOAT_EQ(runs[2].color.r, 1.0f);
    EXPECT_EQ(runs[2].size, 36);
}

TEST(RichTextTest, TagColoursByHexOrName) {
    EXPECT_TRUE(parseTagColor("#102030"));
    EXPECT_TRUE(parseTagColor("red"));
    EXPECT_FALSE(parseTagColor("#12345"));
    EXPECT_FALSE(parseTagColor("reddish"));
    EXPECT_FALSE(parseTagColor(""));
}
