#pragma once
// What the navigation mesh is built from: oriented boxes that are either walked on (their upward
// faces) or stand in the way.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <vector>

namespace eng {

struct NavBox {
    glm::vec3 center{0.0f};
    glm::quat rotation = glm::identity<glm::quat>();
    glm::vec3 halfExtents{0.5f};

    // The box's world-space corners; bit 0/1/2 of the index picks +x/+y/+z.
    std::array<glm::vec3, 8> corners() const;
    // Axis-aligned bounds of the rotated box.
    void bounds(glm::vec3& min, glm::vec3& max) const;
    bool isFinite() const;

    // Exact value order, so two inputs can be compared shape by shape.
    auto operator<=>(const NavBox& other) const { return key() <=> other.key(); }
    bool operator==(const NavBox& other) const { return key() == other.key(); }

private:
    std::array<float, 10> key() const;
};

struct NavBuildInput {
    std::vector<NavBox> walkable;   // floors: their tops are walked on
    std::vector<NavBox> obstacles;  // walls, glass, props: never walked on
};

} // namespace eng
