#pragma once
// Tints a floor from one area colour: the fog, the in-game cameras' background and the flat
// ambient light all follow from it, each with its own hue turn and strength.
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Handle.h"
#include "game/core/SceneSingleton.h"

namespace game {

class AmbientLightingController : public SceneSingleton<AmbientLightingController> {
public:
    eng::Color testColor{0.3f, 0.4f, 1.0f, 1.0f};
    eng::Color tweenTestColor{1.0f, 1.0f, 1.0f, 1.0f};
    eng::FogMode fogMode = eng::FogMode::Linear;
    float fogStart = 37.0f;
    float fogEnd = 47.0f;
    float fogIntencivity = 1.0f;
    float backgroundgRotate = 0.0f;
    float backgroundIntencivity = 1.0f;
    float lightingRotate = 0.0f;
    float lightingIntencivity = 1.0f;
    float lightingColorify = 1.0f;
    bool applyOnStart = true;

    // The kill-cam's default and cinematic cameras, taken at start.
    std::vector<eng::Handle<eng::Camera>> ingameCamerasRintime;

    // Without a colour the test colour is used.
    void ApplyLighting(std::optional<eng::Color> colorValue = std::nullopt);
    // The colour with its hue turned by degrees; saturation and value kept, alpha 1.
    static eng::Color RotateHue(eng::Color color, float degrees);
    // Ambient light (and fog colour with it) from its current value to target over duration.
    void TweenLighting(eng::Color target, float duration);

    void start() override;

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("testColor", testColor);
        v("tweenTestColor", tweenTestColor);
        v("fogMode", fogMode);
        v("fogStart", fogStart);
        v("fogEnd", fogEnd);
        v("fogIntencivity", fogIntencivity);
        v("backgroundgRotate", backgroundgRotate);
        v("backgroundIntencivity", backgroundIntencivity);
        v("lightingRotate", lightingRotate);
        v("lightingIntencivity", lightingIntencivity);
        v("lightingColorify", lightingColorify);
        v("applyOnStart", applyOnStart);
    }
};

} // namespace game
