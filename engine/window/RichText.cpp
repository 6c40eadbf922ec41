/*
 * Cuts marked-up text into runs in one left-to-right pass. parseRichText gathers plain characters
 * and asks readTag about each '<'; a recognised tag ends the current run, then pushes or pops one
 * of two separate stacks, colour and size. The tops of both stacks style the next run, so the two
 * kinds of tag may overlap without nesting properly.
 */
#include "engine/window/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace eng::window {

namespace {

// One tag at the text's start: its length, and how it changes the style stack.
struct Tag {
    size_t length = 0;
    enum Kind { None, OpenColor, CloseColor, OpenSize, CloseSize } kind = None;
    Color color;
    int size = 0;
};

// Kind stays None unless the whole tag is understood, so callers test kind and not length.
Tag readTag(std::string_view s) {
    Tag tag;
    if (s.empty() || s[0] != '<') return tag;
    const size_t end = s.find('>');
    if (end == std::string_view::npos) return tag;
    const std::string_view body = s.substr(1, end - 1);
    tag.length = end + 1;
    if (body == "/color") {
        tag.kind = Tag::CloseColor;
    } else if (body == "/size") {
        tag.kind = Tag::CloseSize;
    } else if (body.starts_with("color=")) {
        std::string_view value = body.substr(6);
        // Strips one pair of double quotes; the size check keeps a lone quote from counting as
        // both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (auto c = parseTagColor(value)) {
            tag.kind = Tag::OpenColor;
            tag.color = *c;
        }
    } else if (body.starts_with("size=")) {
        const std::string_view value = body.substr(5);
        int size = 0;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must fill the whole value: "20" passes, while "20px", "0" and "1001" leave
        // the tag as text.
        if (ec == std::errc{} && ptr == value.data() + value.size() && size > 0 && size <= 1000) {
            tag.kind = Tag::OpenSize;
            tag.size = size;
        }
    }
    if (tag.kind == Tag::None) tag.length = 0;
    return tag;
}

} // namespace

std::optional<Color> parseTagColor(std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, Color>, 8> names{{
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
    }};
    // Names match exactly and in lower case; anything else is tried as hex.
    for (const auto& [name, color] : names)
        if (value == name) return color;
    return parseHexColor(value);
}

std::vector<TextRun> parseRichText(std::string_view text, Color baseColor, int baseSize) {
    std::vector<TextRun> runs;
    std::vector<Color> colors{baseColor};
    std::vector<int> sizes{baseSize};
    std::string current;
    auto flush = [&](bool lineEnd) {
        // An empty run is kept only for a line break, so "a\n\nb" gives "a", an empty run and "b",
        // preserving the blank line.
        if (current.empty() && !lineEnd) return;
        runs.push_back({std::move(current), colors.back(), sizes.back(), lineEnd});
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') {
            flush(true);
            ++i;
            continue;
        }
        if (c == '<') {
            const Tag tag = readTag(text.substr(i));
            if (tag.kind != Tag::None) {
                flush(false);
                switch (tag.kind) {
                case Tag::OpenColor: colors.push_back(tag.color); break;
                // The base entry is never popped, so back() stays valid; a surplus closing tag is
                // dropped from the text and changes no style.
                case Tag::CloseColor: if (colors.size() > 1) colors.pop_back(); break;
                case Tag::OpenSize: sizes.push_back(tag.size); break;
                case Tag::CloseSize: if (sizes.size() > 1) sizes.pop_back(); break;
                case Tag::None: break;
                }
                i += tag.length;
                continue;
            }
        }
        current += c;
        ++i;
    }
    flush(false);
    return runs;
}

} // namespace eng::window
