/*
 * Turns static physics colliders into the boxes the navigation mesh is built from. gatherNavInput
 * visits them by layer and converts each through the navBoxFor overload for its shape.
 */
#include "engine/nav/NavSources.h"

#include <glm/gtx/quaternion.hpp>

#include <variant>

namespace eng {

NavBox navBoxFor(const Box& box) { return NavBox{box.center, box.rotation, box.halfExtents}; }
NavBox navBoxFor(const Sphere& sphere) {
    return NavBox{sphere.center, glm::identity<glm::quat>(), glm::vec3(sphere.radius)};
}

NavBox navBoxFor(const Capsule& capsule) {
    const glm::vec3 axis = capsule.b - capsule.a;
    const float length = glm::length(axis);
    // Half the axis plus one radius for the cap: a 2 unit axis with radius 0.5 gives 1.5.
    NavBox box{(capsule.a + capsule.b) * 0.5f, glm::identity<glm::quat>(),
               glm::vec3(capsule.radius, length * 0.5f + capsule.radius, capsule.radius)};
    // The box's y runs along the capsule.
    if (length > 1e-6f) box.rotation = glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), axis / length);
    return box;
}

NavBuildInput gatherNavInput(const PhysicsWorld& world, LayerMask walkableLayers, LayerMask obstacleLayers) {
    NavBuildInput in;
    world.forEachStatic(walkableLayers | obstacleLayers, [&](ColliderId, const Shape& shape, int layer) {
        // Testing the floor mask first lets it win for layers in both.
        auto& into = inMask(walkableLayers, layer) ? in.walkable : in.obstacles;
        std::visit(
            [&](const auto& s) {
                // Shape types without a navBoxFor overload are skipped.
                if constexpr (requires { navBoxFor(s); }) into.push_back(navBoxFor(s));
            },
            shape);
    });
    return in;
}

} // namespace eng
