/*
 * Turns a FloorView into text: a map of characters, and a legend with the prop counts. Map, Legend
 * and PropLetter each work the prop letters out afresh from view.props, so a letter stands for the
 * same key in each of them as long as those props don't change between calls.
 */
#include "game/level/FloorMapText.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace game {

namespace {

char cellChar(FloorCell c) {
    switch (c) {
    case FloorCell::Floor: return '.';
    case FloorCell::KeptFree: return ':';
    case FloorCell::Wall: return '#';
    case FloorCell::Corner: return '+';
    case FloorCell::GlassV: return '|';
    case FloorCell::GlassH: return '=';
    case FloorCell::Opening: return '_';
    case FloorCell::Prop: return '?';
    case FloorCell::Entry: return 'E';
    case FloorCell::Exit: return 'X';
    }
    // Reached only by a value outside the enumerators, since each named kind returns above.
    return ' ';
}

// Each key gets the first of its letters that no earlier key (in name order) took.
std::map<std::string, char> propLetters(const FloorView& view) {
    std::set<std::string> keys;
    for (const auto& p : view.props) keys.insert(p.key);
    // E and X are taken from the start because the map draws the elevators with them.
    std::set<char> used{'E', 'X'};
    std::map<std::string, char> out;
    for (const std::string& key : keys) {
        // The fallback for a key whose letters are all taken; several keys can share it. With keys
        // "bench" and "box", "bench" comes first and gets B, so "box" moves on to O.
        char letter = '*';
        for (char c : key) {
            const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (std::isalpha(static_cast<unsigned char>(up)) && !used.count(up)) {
                letter = up;
                break;
            }
        }
        used.insert(letter);
        out[key] = letter;
    }
    return out;
}

} // namespace

char FloorMapText::PropLetter(const FloorView& view, const std::string& key) {
    const auto letters = propLetters(view);
    auto it = letters.find(key);
    return it == letters.end() ? '*' : it->second;
}

std::string FloorMapText::Map(const FloorView& view) {
    const auto letters = propLetters(view);
    std::string out;
    for (int32_t y = view.cells.Height() - 1; y >= 0; --y) {
        for (int32_t x = 0; x < view.cells.Width(); ++x) {
            const FloorCell c = view.cells(x, y);
            // view.prop holds index + 1, hence the - 1; a Prop cell with 0 there would index far
            // outside props.
            out += c == FloorCell::Prop ? letters.at(view.props[static_cast<size_t>(view.prop(x, y) - 1)].key)
                                        : cellChar(c);
        }
        out += '\n';
    }
    return out;
}

std::string FloorMapText::Legend(const FloorView& view) {
    std::string out =
        "#  wall            +  wall corner      _  opening cut in a wall\n"
        "|  glass (x = const) =  glass (z = const)\n"
        ".  floor           :  floor kept free of props (doors, corners, openings)\n"
        "E  entry elevator  X  exit elevator\n";
    std::map<std::string, int> counts;
    for (const auto& p : view.props) ++counts[p.key];
    const auto letters = propLetters(view);
    // Both maps are built from view.props, so at() finds each key, and the lines come out in name
    // order.
    for (const auto& [key, count] : counts)
        out += std::string(1, letters.at(key)) + "  " + key + " x" + std::to_string(count) + "\n";
    return out;
}

} // namespace game
