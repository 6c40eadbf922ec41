#pragma once
// A weapon model inside a rig, with its optional muffler part and the point shots leave from.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace game {

class Unit;

class EquipModel : public eng::Component {
public:
    eng::Handle<eng::Object> mufflerModel;
    glm::vec3 shotPointPos{0.0f};  // local

    glm::vec3 shotPoint() const;
    // Shows the muffler exactly when the unit carries one.
    void Setup(Unit& self);

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("mufflerModel", mufflerModel);
        v("shotPointPos", shotPointPos);
    }
};

} // namespace game
