#pragma once
// The virtual phone screen: its size in pixels, origin at the bottom-left corner. Cameras take
// their aspect from it and screen-space canvases cover it.
#include <glm/vec2.hpp>

#include "engine/core/Engine.h"

namespace eng {

class Screen : public Subsystem {
public:
    static constexpr int kDefaultWidth = 1125;
    static constexpr int kDefaultHeight = 2200;

    static Screen& instance() { return Engine::get<Screen>(); }
    static int width() { return instance().width_; }
    static int height() { return instance().height_; }
    static glm::vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // Sizes below one pixel are raised to one.
    static void setSize(int width, int height);

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

} // namespace eng
