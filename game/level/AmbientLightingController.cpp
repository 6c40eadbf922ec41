/*
 * Derives fog, camera background and ambient light from one colour and writes them to the global
 * render settings and the collected cameras. The background is computed from the fog colour after
 * its strength is applied, so changing the fog strength changes the background too, while the
 * ambient light starts again from the plain colour.
 */
#include "game/level/AmbientLightingController.h"

#include <algorithm>
#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/level/CinematicController.h"

namespace game {

ENG_REGISTER_COMPONENT(AmbientLightingController);

void AmbientLightingController::start() {
    ingameCamerasRintime.clear();
    // The cameras are collected before lighting is applied, since ApplyLighting paints their
    // backgrounds. Without a cinematic controller the list stays empty and only the global
    // settings change.
    if (auto* cinematic = CinematicController::Instance()) {
        ingameCamerasRintime.push_back(cinematic->defaultCamera);
        ingameCamerasRintime.push_back(cinematic->cameraCinematic);
    }
    if (applyOnStart) ApplyLighting();
}

void AmbientLightingController::ApplyLighting(std::optional<eng::Color> colorValue) {
    const eng::Color c = colorValue.value_or(testColor);
    auto& settings = eng::RenderSettings::instance();
    const eng::Color fog = c * fogIntencivity;
    settings.fogColor = fog;
    settings.fogMode = fogMode;
    if (fogMode == eng::FogMode::Linear) {
        settings.fogStartDistance = fogStart;
        settings.fogEndDistance = fogEnd;
    }

    const eng::Color background = RotateHue(fog, backgroundgRotate) * backgroundIntencivity;
    for (const auto& camera : ingameCamerasRintime)
        if (auto* cam = camera.get()) cam->backgroundColor = background;

    const eng::Color h = RotateHue(c, lightingRotate);
    settings.skybox = false;
    settings.ambientMode = eng::AmbientMode::Flat;
    const float k = std::clamp(lightingColorify, 0.0f, 1.0f);
    const eng::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    // Blends from mid grey to the turned colour before scaling: a channel of 0.9 with k 0.5 gives
    // 0.7, and k 0 gives plain grey.
    settings.ambientLight = ((h - grey) * k + grey) * lightingIntencivity;
}

eng::Color AmbientLightingController::RotateHue(eng::Color color, float degrees) {
    const eng::Hsv hsv = eng::rgbToHsv(color);
    // Hue is a fraction of a full circle: 0.9 turned by 90 degrees makes 1.15, which wraps to
    // 0.15.
    float turned = degrees / 360.0f + hsv.h;
    turned = std::clamp(turned - std::trunc(turned), 0.0f, 1.0f);
    eng::Color out = eng::hsvToRgb(turned, hsv.s, hsv.v, color.a > 1.0f);
    out.a = 1.0f;
    return out;
}

void AmbientLightingController::TweenLighting(eng::Color target, float duration) {
    // Fog takes the ambient value from the first write on, whatever colour it had; camera
    // backgrounds are not touched.
    eng::TweenTarget<eng::Color> ambient(
        eng::Handle<AmbientLightingController>(*this), [] { return eng::RenderSettings::instance().ambientLight; },
        [](const eng::Color& value) {
            auto& settings = eng::RenderSettings::instance();
            settings.ambientLight = value;
            settings.fogColor = value;
        });
    eng::tween::value(ambient, eng::RenderSettings::instance().ambientLight, target, duration);
}

} // namespace game
