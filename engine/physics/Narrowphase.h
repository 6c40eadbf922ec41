#pragma once
// Exact tests on single prims: rays, swept spheres, point distances and pair contacts. Shapes are
// closed sets: touching counts, so a ray grazing a face, edge or corner hits it.
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/glm.hpp>

#include "engine/physics/Prim.h"

namespace eng::phys {

struct PrimHit {
    float t = 0.0f;  // distance along the unit direction (for a swept sphere: centre travel)
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

// A ray prepared for many tests: origin, unit direction, its reciprocal, and a bit per zero
// component (such a ray never leaves its slab on that axis, so the test there is a range check).
struct Ray {
    glm::vec3 o{0.0f}, d{0.0f, 0.0f, 1.0f}, inv{0.0f};
    unsigned zero = 0;
    Ray() = default;
    // Without branches or stores per component: a fan of rays makes the branches unpredictable.
    Ray(const glm::vec3& origin, const glm::vec3& unitDirection) : o(origin), d(unitDirection) {
        const bool zx = std::fabs(d.x) < FLT_MIN, zy = std::fabs(d.y) < FLT_MIN, zz = std::fabs(d.z) < FLT_MIN;
        zero = unsigned(zx) | unsigned(zy) << 1 | unsigned(zz) << 2;
        const glm::vec3 safe(zx ? 1.0f : d.x, zy ? 1.0f : d.y, zz ? 1.0f : d.z);
        const glm::vec3 r = 1.0f / safe;
        inv = glm::vec3(zx ? 0.0f : r.x, zy ? 0.0f : r.y, zz ? 0.0f : r.z);
    }
};

bool rayPrimGeneral(const Prim& p, const Ray& r, float maxT, PrimHit& out);

// Ray o + t·d, 0 < t <= maxT. A prim containing o, surface included, is missed. Unrotated boxes,
// the bulk of a level, are tested here inline; a face met edge-on counts as a hit.
inline bool rayPrim(const Prim& p, const Ray& r, float maxT, PrimHit& out) {
    if (p.kind != PrimKind::Box || !p.axisAligned) return rayPrimGeneral(p, r, maxT, out);
    float tEnter = -std::numeric_limits<float>::infinity(), tExit = std::numeric_limits<float>::infinity();
    int axis = 0;
    for (int i = 0; i < 3; ++i) {
        if (r.zero & (1u << i)) {
            if (r.o[i] < p.lo[i] || r.o[i] > p.hi[i]) return false;
            continue;
        }
        float t1 = (p.lo[i] - r.o[i]) * r.inv[i];
        float t2 = (p.hi[i] - r.o[i]) * r.inv[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            axis = i;
        }
        if (t2 < tExit) tExit = t2;
    }
    if (!(tEnter <= tExit) || tEnter <= 0.0f || tEnter > maxT) return false;
    out.t = tEnter;
    out.point = r.o + r.d * tEnter;
    out.normal = glm::vec3(0.0f);
    const bool positive = r.d[axis] < 0.0f;
    out.normal[axis] = positive ? 1.0f : -1.0f;
    out.point[axis] = positive ? p.hi[axis] : p.lo[axis];
    return true;
}
inline bool rayPrim(const Prim& p, const glm::vec3& o, const glm::vec3& d, float maxT, PrimHit& out) {
    return rayPrim(p, Ray(o, d), maxT, out);
}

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
