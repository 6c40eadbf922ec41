#include "engine/data/FieldReader.h"

#include "engine/scene/Object.h"

namespace eng {

namespace detail {
Component* findComponentIn(Object& object, bool (*matches)(Component&)) {
    for (size_t i = 0; i < object.componentCount(); ++i)
        if (matches(object.component(i))) return &object.component(i);
    return nullptr;
}
} // namespace detail

void FieldReader::readColor(const nlohmann::json& j, Color& out, const std::string& field) {
    // "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] in 0..1.
    if (j.is_string()) {
        const auto parsed = parseHexColor(j.get<std::string>());
        if (!parsed) fail(field, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        out = *parsed;
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) fail(field, "expected a colour");
    float ch[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i) read(j[i], ch[i], field + "[" + std::to_string(i) + "]");
    out = Color(ch[0], ch[1], ch[2], ch[3]);
}

} // namespace eng
