/*
 * Turns a key code into text by using the enum value as an index into a table.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace eng {

std::string_view keyName(KeyCode key) {
    // The order must match KeyCode entry for entry: Escape is index 37 in both. A forgotten name
    // still compiles and shifts the ones after it.
    static constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> names = {
        "None",   "A",      "B",      "C",      "D",      "E",      "F",      "G",         "H",
        "I",      "J",      "K",      "L",      "M",      "N",      "O",      "P",         "Q",
        "R",      "S",      "T",      "U",      "V",      "W",      "X",      "Y",         "Z",
        "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7",    "Alpha8",
        "Alpha9", "Escape", "Space",  "Return", "Backspace", "Tab", "LeftShift", "UpArrow", "DownArrow",
        "LeftArrow", "RightArrow"};
    const auto i = static_cast<size_t>(key);
    // Count and values outside the enum fall back to "None".
    return i < names.size() ? names[i] : std::string_view("None");
}

} // namespace eng
