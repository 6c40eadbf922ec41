#pragma once
// The scene's render settings: fog (colour, mode, linear distances), the ambient light and its
// mode, and whether a sky box is drawn. Headless: the values are only held for the game to set and
// tests to read.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/data/FieldReader.h"
#include "engine/math/Color.h"

namespace eng {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3 };

class RenderSettings : public Subsystem {
public:
    static RenderSettings& instance() { return Engine::get<RenderSettings>(); }

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    bool skybox = true;
};

} // namespace eng

template <>
struct eng::EnumNames<eng::FogMode> {
    static constexpr std::array<std::pair<std::string_view, eng::FogMode>, 3> values{{
        {"Linear", eng::FogMode::Linear},
        {"Exponential", eng::FogMode::Exponential},
        {"ExponentialSquared", eng::FogMode::ExponentialSquared},
    }};
};
