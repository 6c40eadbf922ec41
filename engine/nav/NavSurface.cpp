/*
 * Gathers navigation input from a physics store through the component's two layer masks and hands
 * it to the engine's shared NavMesh; the overloads without arguments do the same with the Physics
 * instance's own world.
 */
#include "engine/nav/NavSurface.h"

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/nav/NavSources.h"
#include "engine/physics/Physics.h"

namespace eng {

ENG_REGISTER_COMPONENT(NavSurface);

bool NavSurface::build() { return build(Physics::instance().world()); }

int NavSurface::rebuild() { return rebuild(Physics::instance().world()); }

bool NavSurface::build(const PhysicsWorld& world) {
    return Engine::get<NavMesh>().build(gatherNavInput(world, walkableLayers, obstacleLayers));
}

int NavSurface::rebuild(const PhysicsWorld& world) {
    return Engine::get<NavMesh>().rebuild(gatherNavInput(world, walkableLayers, obstacleLayers));
}

} // namespace eng
