#pragma once
// A scene's navigation surface: which layers are walked on and which stand in the way, and the
// builds of the engine's navigation mesh from the static colliders on those layers.
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"

namespace eng {

class NavSurface : public Component {
public:
    LayerMask walkableLayers = 0;  // floors
    LayerMask obstacleLayers = 0;  // walls, glass, props

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("walkableLayers", walkableLayers);
        v("obstacleLayers", obstacleLayers);
    }

    // Builds the whole mesh now from the scene's colliders; false when nothing on the layers is
    // walkable.
    bool build();
    // Rebuilds only the tiles that colliders changed since the last build reach; queries see the
    // new mesh at once. Returns the number of tiles rebuilt.
    int rebuild();

    // The same from a physics store of one's own.
    bool build(const PhysicsWorld& world);
    int rebuild(const PhysicsWorld& world);
};

} // namespace eng
