#pragma once
// The rules a closest-hit ray walk follows, shared by the one-ray walk and the fan walk so that both
// give the same answers: what a query accepts, when the cell walk may stop, which hit wins a tie,
// and how a hit is put together (the fan does the same for boxes in its lanes).
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

#include "engine/physics/Grid.h"
#include "engine/physics/Narrowphase.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng::phys {

// Values read a component at a time. What was just written a component at a time is read best
// that way: one wider read of several such writes waits until they are all done.
inline float readApart(const float& f) { return *static_cast<const volatile float*>(&f); }
inline glm::vec3 readApart(const glm::vec3& v) { return glm::vec3(readApart(v.x), readApart(v.y), readApart(v.z)); }

// Unit direction, or false for a direction too short to have one.
// A direction already of unit length (to rounding) is kept as given, bit for bit.
[[gnu::always_inline]] inline bool unitDirection(const glm::vec3& v, glm::vec3& out) {
    const float len2 = glm::dot(v, v);
    if (std::fabs(len2 - 1.0f) <= 4e-7f) {
        out = v;
        return true;
    }
    const float len = std::sqrt(len2);
    if (!(len > 1e-5f) || !std::isfinite(len)) return false;
    out = v * (1.0f / len);
    return true;
}

inline bool finitePoint(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Whether a query may proceed: a finite start and a non-negative reach (NaN refused).
inline bool validReach(const glm::vec3& origin, float maxDistance) { return finitePoint(origin) && maxDistance >= 0.0f; }

// The cell walk stops once the best hit lies clearly before the cell's exit; the slack keeps
// equal-distance hits in the next cell for the id tie-break.
inline bool keepWalking(ColliderId best, float bestT, float tExit) {
    return best == kNoCollider || bestT >= tExit - 1e-5f * (1.0f + tExit);
}

inline bool better(float t, ColliderId id, float bestT, ColliderId best) { return t < bestT || (t == bestT && id < best); }

// The hit of a finished walk on an unrotated box: its face of entry, the axis whose slab is entered
// last (the first such axis on a tie). Put together in registers, component by component, and
// stored once.
template <unsigned Zero, class Out>
[[gnu::always_inline]] inline void finishBoxHit(const glm::vec3& o, const glm::vec3& d, const glm::vec3& inv,
                                                ColliderId best, float bestT, const CellEntry& box, Out& out) {
    int axis = 0;
    float tEnter = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (Zero & (1u << i)) continue;
        const float t1 = (box.lo[i] - o[i]) * inv[i];
        const float t2 = (box.hi[i] - o[i]) * inv[i];
        const float t = std::min(t1, t2);
        if (t > tEnter) {
            tEnter = t;
            axis = i;
        }
    }
    const bool positive = d[axis] < 0.0f;
    const float face = positive ? box.hi[axis] : box.lo[axis];
    const float sign = positive ? 1.0f : -1.0f;
    const glm::vec3 p = o + d * bestT;
    out.point = glm::vec3(axis == 0 ? face : p.x, axis == 1 ? face : p.y, axis == 2 ? face : p.z);
    out.normal = glm::vec3(axis == 0 ? sign : 0.0f, axis == 1 ? sign : 0.0f, axis == 2 ? sign : 0.0f);
    out.distance = bestT;
    out.collider = best;
}

// The hit of a finished walk on any other shape, from the narrow phase's record.
template <class Out>
[[gnu::always_inline]] inline void finishPrimHit(ColliderId best, const PrimHit& hit, Out& out) {
    out.point = hit.point;
    out.normal = hit.normal;
    out.distance = hit.t;
    out.collider = best;
}

} // namespace eng::phys
