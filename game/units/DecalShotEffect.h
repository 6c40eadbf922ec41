#pragma once
// A bullet hole on a surface: fades in with a small punch, stays for its life time, fades out and
// destroys itself. A floor rebuild clears it at once.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/units/IGameFieldClearable.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class DecalShotEffect : public eng::Component, public IGameFieldClearable {
public:
    std::vector<std::string> variants;  // sprite names
    float lifeTime = 10;
    bool randomYaw = true;
    eng::LayerMask affectMask = 0;
    eng::Handle<eng::SpriteRenderer> _sr;
    eng::Sequence fadeTween;

    void awake() override;
    void Show(glm::vec3 position, glm::vec3 normal);
    // Ends the decal at once.
    void Clear() override;

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("variants", variants);
        v("lifeTime", lifeTime);
        v("randomYaw", randomYaw);
        v("affectMask", affectMask);
    }
};

} // namespace game
