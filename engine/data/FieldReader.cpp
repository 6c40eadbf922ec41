/*
 * Holds the parts of field reading that use the full Object type, and the colour parser, which
 * takes hex text or a list of numbers and refuses other shapes through fail().
 */
#include "engine/data/FieldReader.h"

#include "engine/scene/Object.h"

namespace eng {

namespace detail {
Component* findComponentIn(Object& object, bool (*matches)(Component&)) {
    for (size_t i = 0; i < object.componentCount(); ++i)
        if (matches(object.component(i))) return &object.component(i);
    return nullptr;
}
Handle<Transform> transformHandleOf(Object& object) { return Handle<Transform>(&object.transform(), object.lifeToken()); }
} // namespace detail

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Negative, so that it can't be mistaken for a digit's value; readColor refuses the text on
    // it.
    return -1;
}
} // namespace

void FieldReader::readColor(const nlohmann::json& j, Color& out, const std::string& field) {
    // "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] in 0..1.
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') fail(field, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        float ch[4] = {0, 0, 0, 1};
        // Each pass takes two digits after the '#': i = 2 reads s[3] and s[4] into ch[1].
        // "#FF8000" gives 1, 128/255 and 0, and alpha keeps its default of 1.
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            const int hi = hexDigit(s[i + 1]);
            const int lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
            if (hi < 0 || lo < 0) fail(field, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = Color(ch[0], ch[1], ch[2], ch[3]);
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) fail(field, "expected a colour");
    float ch[4] = {0, 0, 0, 1};
    // Going through read() puts the index in an element's error, as in "tint[2]".
    for (size_t i = 0; i < j.size(); ++i) read(j[i], ch[i], field + "[" + std::to_string(i) + "]");
    out = Color(ch[0], ch[1], ch[2], ch[3]);
}

} // namespace eng
