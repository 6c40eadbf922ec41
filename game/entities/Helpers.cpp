/*
 * Stateless helpers: range checks compare squared lengths, the time check reads the engine clock,
 * and UpperCaseFirst decodes one character, maps it and encodes it again ahead of the untouched
 * rest.
 */
#include "game/entities/Helpers.h"

#include <glm/geometric.hpp>

#include "engine/core/Loop.h"
#include "engine/scene/Component.h"

namespace game {

bool Helpers::CheckRange(glm::vec2 range, float valueMinRange) {
    // Squaring both sides avoids a square root: (3, 4) against 5 compares 25 with 25 and passes.
    return glm::dot(range, range) <= valueMinRange * valueMinRange;
}

bool Helpers::CheckRange(glm::vec3 range, float valueMinRange) {
    return glm::dot(range, range) <= valueMinRange * valueMinRange;
}

bool Helpers::CheckRangeTo(glm::vec3 from, glm::vec3 to, float valueMinRange) { return CheckRange(to - from, valueMinRange); }

bool Helpers::CheckTimeGoneFromPoint(float timePoint, float timeoutAfterPoint) {
    return eng::Time::time() - timePoint >= timeoutAfterPoint;
}

namespace {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        // Two bytes are enough because the caller decodes at most two, which keeps c below 0x800.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Upper case of the basic Latin, Latin-1 and Cyrillic letters; others are kept.
char32_t upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // 0xF7 is the division sign, and 0xFF is left out because its capital lies outside Latin-1.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // Latin-1 letters
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

} // namespace

std::string Helpers::UpperCaseFirst(const std::string& s) {
    if (s.empty()) return s;
    const auto b0 = static_cast<unsigned char>(s[0]);
    size_t length = 1;
    char32_t c = b0;
    if ((b0 & 0xE0) == 0xC0 && s.size() >= 2 && (static_cast<unsigned char>(s[1]) & 0xC0) == 0x80) {
        // Bytes D0 B4 give 0x10 << 6 | 0x34 = 0x434; upper makes it 0x414, written back as D0 94.
        c = (char32_t(b0 & 0x1F) << 6) | char32_t(static_cast<unsigned char>(s[1]) & 0x3F);
        length = 2;
    } else if (b0 >= 0x80) {
        return s;  // a longer or malformed sequence: left as it is
    }
    std::string out;
    out.reserve(s.size());
    appendUtf8(out, upper(c));
    out.append(s, length, std::string::npos);
    return out;
}

void Helpers::SetEnable(eng::Component* component, bool enable) {
    if (component) component->setEnabled(enable);
}

} // namespace game
