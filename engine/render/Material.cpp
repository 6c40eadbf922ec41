/*
 * Reads and writes a material's colour and float parameters, touching only declared ones.
 */
#include "engine/render/Material.h"

namespace eng {

bool Material::hasProperty(std::string_view name) const {
    return colors_.find(name) != colors_.end() || floats_.find(name) != floats_.end();
}

void Material::setColor(std::string_view name, Color value) {
    // Uses find because operator[] would declare the missing name.
    if (auto it = colors_.find(name); it != colors_.end()) it->second = value;
}

Color Material::getColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color{} : it->second;
}

void Material::setFloat(std::string_view name, float value) {
    if (auto it = floats_.find(name); it != floats_.end()) it->second = value;
}

float Material::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

// Parameters are copied by value, so edits to the copy leave the original alone. Copying a copy
// appends the suffix again.
std::shared_ptr<Material> Material::instanceCopy() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    return copy;
}

} // namespace eng
