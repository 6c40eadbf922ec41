#pragma once
// Splits a label's text into runs of one colour and size. Only the colour and size tags are
// honoured; any other tag, and a malformed one, stays in the text as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace eng::window {

struct TextRun {
    std::string text;
    Color color;
    int size = 0;
    // A line break follows this run.
    bool lineEnd = false;
};

std::vector<TextRun> parseRichText(std::string_view text, Color baseColor, int baseSize);

// "#RRGGBB", "#RRGGBBAA" or one of a few colour names; none when it is neither.
std::optional<Color> parseTagColor(std::string_view value);

} // namespace eng::window
