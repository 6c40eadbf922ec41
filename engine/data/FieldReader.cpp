#include "engine/data/FieldReader.h"

#include <algorithm>

#include "engine/core/Numeric.h"
#include "engine/render/Material.h"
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

uint8_t FieldReader::toByte(float channel) {
    return static_cast<uint8_t>(roundHalfEven(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void FieldReader::readMaterial(const nlohmann::json& j, std::shared_ptr<Material>& out, const std::string& field) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_object()) fail(field, "expected a material {\"name\", \"colors\", \"floats\", \"renderQueue\"}");
    auto material = std::make_shared<Material>();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string key = field + "." + it.key();
        if (it.key() == "name") {
            std::string name;
            read(*it, name, key);
            material->setName(std::move(name));
        } else if (it.key() == "renderQueue") {
            int queue = Material::kDefaultRenderQueue;
            read(*it, queue, key);
            material->setRenderQueue(queue);
        } else if (it.key() == "colors" || it.key() == "floats") {
            if (!it->is_object()) fail(key, "expected an object of named values");
            for (auto p = it->begin(); p != it->end(); ++p) {
                if (it.key() == "colors") {
                    Color c;
                    readColor(*p, c, key + "." + p.key());
                    material->declareColor(p.key(), c);
                } else {
                    float f = 0.0f;
                    read(*p, f, key + "." + p.key());
                    material->declareFloat(p.key(), f);
                }
            }
        } else {
            fail(key, "no such field");
        }
    }
    out = std::move(material);
}

} // namespace eng
