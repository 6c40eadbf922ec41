#pragma once
// Gathers what the navigation mesh is built from out of the physics store: the static colliders of
// the floor layers as walkable boxes, those of the obstacle layers as obstacles.
#include "engine/nav/NavGeometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes.h"

namespace eng {

// A collider on a layer of both masks counts as floor. Triggers, disabled colliders and colliders
// that move with a body (units, debris) are left out.
NavBuildInput gatherNavInput(const PhysicsWorld& world, LayerMask walkableLayers, LayerMask obstacleLayers);

// The box a shape is built as: boxes as they are, spheres and capsules as their bounding boxes.
NavBox navBoxFor(const Box& box);
NavBox navBoxFor(const Sphere& sphere);
NavBox navBoxFor(const Capsule& capsule);

} // namespace eng
