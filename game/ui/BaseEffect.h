#pragma once
// A short-lived effect placed at a point: it sets up the particle system on its object, switches
// itself on and, when asked, destroys itself after its life time.
#include <optional>

#include <glm/vec3.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace game {

class BaseEffect : public eng::Component {
public:
    float LiveTime = 5.0f;  // seconds
    float Offset = -5.0f;   // the z used with the offset option

    template <class V>
    void describe(V& v) {
        v("LiveTime", LiveTime);
        v("Offset", Offset);
        v("overrideDuration", overrideDuration);
    }

    // Fire-and-forget: with autoDestroy the object goes after LiveTime seconds of real time.
    void Show(glm::vec3 position, bool useOffset, bool autoDestroy);
    BaseEffect& SetOverrideDuration(float time) {
        overrideDuration = time;
        return *this;
    }

protected:
    // With a stored duration override: restarts the system with that duration.
    virtual void SetupParticle(eng::ParticleSystem* particle);

private:
    std::optional<float> overrideDuration;
};

} // namespace game
