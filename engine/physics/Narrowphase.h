#pragma once
// Exact tests on single prims: rays, swept spheres, point distances and pair contacts. Shapes are
// closed sets: touching counts, so a ray grazing a face, edge or corner hits it.
#include <glm/glm.hpp>

#include "engine/physics/Prim.h"

namespace eng::phys {

struct PrimHit {
    float t = 0.0f;  // distance along the unit direction (for a swept sphere: centre travel)
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

// Ray o + t·d (d unit length), 0 < t <= maxT. A prim containing o, surface included, is missed.
bool rayPrim(const Prim& p, const glm::vec3& o, const glm::vec3& d, float maxT, PrimHit& out);

// Sphere of radius `radius` swept from o along d (unit). A prim the sphere touches at o is missed.
// The hit point is the contact on the prim's surface.
bool sweepSpherePrim(const Prim& p, const glm::vec3& o, const glm::vec3& d, float radius, float maxT, PrimHit& out);

// Nearest point of the prim to q (q itself when inside).
glm::vec3 closestPoint(const Prim& p, const glm::vec3& q);
inline float sqDistance(const Prim& p, const glm::vec3& q) {
    const glm::vec3 v = q - closestPoint(p, q);
    return glm::dot(v, v);
}
bool sphereTouches(const Prim& p, const glm::vec3& center, float radius);

// Contact between two prims: moving `a` by normal·depth separates it from `b`. False when apart;
// true with depth >= 0 when they touch or overlap.
struct Contact {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float depth = 0.0f;
};
bool contact(const Prim& a, const Prim& b, Contact& out);

inline bool boundsOverlap(const Prim& a, const Prim& b) {
    return a.lo.x <= b.hi.x && b.lo.x <= a.hi.x && a.lo.y <= b.hi.y && b.lo.y <= a.hi.y && a.lo.z <= b.hi.z &&
           b.lo.z <= a.hi.z;
}

// Closest points of segments p1-q1 and p2-q2: parameters s, t in [0, 1].
void closestSegmentSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2, float& s,
                           float& t);
glm::vec3 closestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& q);
float sqDistanceToSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& q);

} // namespace eng::phys
