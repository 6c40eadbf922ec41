/*
 * Turns each shape alternative into a Prim with world bounds, ready for exact tests. Build has one
 * overload per alternative; both box kinds meet in finishBox, which lets snapAxisAligned decide
 * between the axis-aligned form and the general one. The 2D shapes take the 3D path at z = 0 and
 * are then marked flat. Signs of extents and radii are dropped, so lo does not exceed hi for
 * finite input.
 */
#include "engine/physics/Prim.h"

#include <cmath>

namespace eng::phys {

namespace {

// When the three axes are (to rounding) a signed permutation of x, y, z, the box is axis-aligned:
// returns the world half extents in that case.
bool snapAxisAligned(const glm::vec3 axis[3], const glm::vec3& half, glm::vec3& worldHalf) {
    constexpr float kTol = 1e-6f;
    worldHalf = glm::vec3(0.0f);
    bool used[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        int big = -1;
        for (int k = 0; k < 3; ++k) {
            const float a = std::fabs(axis[i][k]);
            if (a > 1.0f - kTol) {
                if (big >= 0) return false;
                big = k;
            } else if (a > kTol) {
                return false;
            }
        }
        // Two box axes on one world axis would leave another without an extent, so that is
        // refused.
        if (big < 0 || used[big]) return false;
        used[big] = true;
        // A quarter turn about z with half extents (1, 2, 3) gives (2, 1, 3).
        worldHalf[big] = half[i];
    }
    return true;
}

void finishBox(Prim& p, const glm::vec3& center, const glm::vec3 axis[3], const glm::vec3& half) {
    p.kind = PrimKind::Box;
    p.c = center;
    glm::vec3 worldHalf;
    if (snapAxisAligned(axis, half, worldHalf)) {
        p.axisAligned = true;
        p.e = worldHalf;
        // The extents are already in world order, so the axes must be the identity; the rotated
        // ones would swap them again.
        p.axis[0] = {1, 0, 0};
        p.axis[1] = {0, 1, 0};
        p.axis[2] = {0, 0, 1};
        p.lo = center - worldHalf;
        p.hi = center + worldHalf;
        return;
    }
    p.axisAligned = false;
    p.e = half;
    for (int i = 0; i < 3; ++i) p.axis[i] = axis[i];
    // Half extents (1, 1, 1) turned 45 degrees about z reach 0.707 + 0.707 = 1.414 along x.
    const glm::vec3 ext = glm::abs(axis[0]) * half.x + glm::abs(axis[1]) * half.y + glm::abs(axis[2]) * half.z;
    p.lo = center - ext;
    p.hi = center + ext;
}

struct Build {
    Prim operator()(const Box& b) const {
        Prim p;
        // The matrix columns are unit axes only for a unit quaternion.
        const glm::mat3 m = glm::mat3_cast(glm::normalize(b.rotation));
        const glm::vec3 axis[3] = {m[0], m[1], m[2]};
        finishBox(p, b.center, axis, glm::abs(b.halfExtents));
        return p;
    }
    Prim operator()(const Sphere& s) const {
        Prim p;
        p.kind = PrimKind::Sphere;
        p.c = s.center;
        p.r = std::fabs(s.radius);
        p.lo = p.c - p.r;
        p.hi = p.c + p.r;
        return p;
    }
    Prim operator()(const Capsule& c) const {
        Prim p;
        p.kind = PrimKind::Capsule;
        p.c = c.a;
        p.e = c.b;
        p.r = std::fabs(c.radius);
        p.lo = glm::min(c.a, c.b) - p.r;
        p.hi = glm::max(c.a, c.b) + p.r;
        return p;
    }
    Prim operator()(const Box2D& b) const {
        Prim p;
        const float rad = glm::radians(b.angle);
        const float cs = std::cos(rad), sn = std::sin(rad);
        const glm::vec3 axis[3] = {{cs, sn, 0.0f}, {-sn, cs, 0.0f}, {0.0f, 0.0f, 1.0f}};
        finishBox(p, glm::vec3(b.center, 0.0f), axis, glm::vec3(glm::abs(b.halfExtents), 0.0f));
        p.flat = true;
        return p;
    }
    Prim operator()(const Circle& c) const {
        Prim p = (*this)(Sphere{glm::vec3(c.center, 0.0f), c.radius});
        // The sphere's bounds reach r to both sides in z; a circle has no depth.
        p.lo.z = p.hi.z = 0.0f;
        p.flat = true;
        return p;
    }
};

} // namespace

Prim makePrim(const Shape& shape) { return std::visit(Build{}, shape); }

} // namespace eng::phys
