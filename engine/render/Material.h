#pragma once
// A material as the game sees it: a name, the colour and float parameters its shader declares, and a
// render queue. Only declared parameters exist; writing an undeclared one is ignored, so callers test
// hasProperty first, as they would with a real shader.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace eng {

class Material {
public:
    // Queue of an opaque material; transparent ones use 3000 and up.
    static constexpr int kDefaultRenderQueue = 2000;

    explicit Material(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Shader-side declarations with their default values.
    void declareColor(std::string name, Color value) { colors_[std::move(name)] = value; }
    void declareFloat(std::string name, float value) { floats_[std::move(name)] = value; }

    bool hasProperty(std::string_view name) const;
    void setColor(std::string_view name, Color value);
    Color getColor(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    int renderQueue() const { return renderQueue_; }
    void setRenderQueue(int queue) { renderQueue_ = queue; }

    // A copy named as a renderer's own instance.
    std::shared_ptr<Material> instanceCopy() const;

private:
    std::string name_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    int renderQueue_ = kDefaultRenderQueue;
};

} // namespace eng
