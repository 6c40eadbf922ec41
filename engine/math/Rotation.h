#pragma once
// Rotations in the engine's frame: left-handed, y up, +z forward, angles in degrees. A positive
// turn takes +z toward +x about y, +z toward -y about x and +x toward +y about z.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

glm::quat identityRotation();
// A turn of `degrees` about `axis` (normalised here; a zero axis gives identity).
glm::quat angleAxis(float degrees, glm::vec3 axis);
// Ry * Rx * Rz: roll about z first, then pitch about x, then yaw about y.
glm::quat euler(float x, float y, float z);
glm::quat euler(glm::vec3 degrees);
// The inverse of euler, each angle in [0, 360). At the poles of x, z is 0 and y takes the turn.
glm::vec3 eulerAngles(glm::quat q);
// Maps +z onto fwd with +y as close to up as possible. Zero fwd gives identity; zero or parallel
// up gives the shortest arc from +z. Never NaN.
glm::quat lookRotation(glm::vec3 fwd, glm::vec3 up = kUp);
// Shortest arc taking direction a onto direction b.
glm::quat fromToRotation(glm::vec3 a, glm::vec3 b);
// Spherical interpolation along the shorter arc, t clamped to [0, 1].
glm::quat slerp(glm::quat a, glm::quat b, float t);
// Angle in degrees between two orientations.
float angle(glm::quat a, glm::quat b);
// Turns `from` toward `to` by at most maxDegrees.
glm::quat rotateTowards(glm::quat from, glm::quat to, float maxDegrees);
// q with unit length (identity for a zero quaternion).
glm::quat normalizedRotation(glm::quat q);

} // namespace eng
