/*
 * Answers ray, swept-sphere and overlap queries by visiting the whole store, so tests have plain
 * results to compare with the engine's. The casts share one filter, forEachCandidate, and keep the
 * nearest hit; rayDistance and touches look at one given collider and skip the filter. One
 * point-to-shape distance rejects shapes that already hold the start point and also drives the
 * sphere tracing. Rays then go to a closed form for each kind of solid, with plane shapes turned
 * into solids first. Nothing is cached between calls, so each query sees the colliders as they
 * stand at that moment.
 */
#pragma once
// Brute-force reference for the physics queries: every collider of a store is tested, in double
// precision, by methods other than the engine's (box faces one by one, distance-to-axis capsules,
// sphere tracing of swept spheres).
#include <cmath>
#include <optional>
#include <variant>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace spytest {

// A miss is an empty optional, so these defaults are never returned as a result.
struct RefHit {
    double distance = 0.0;
    eng::ColliderId collider = eng::kNoCollider;
};

class ReferenceCaster {
public:
    // Only a reference is kept, so the world must outlive the caster.
    explicit ReferenceCaster(const eng::PhysicsWorld& world) : world_(world) {}

    // Closest collider hit by the ray; among hits within `tie` of the closest, the lowest id.
    std::optional<RefHit> raycast(glm::dvec3 o, glm::dvec3 d, double maxDistance, eng::LayerMask mask,
                                  double tie = 1e-9) const {
        // With a unit direction, t is a distance and can be compared with maxDistance. The caller
        // must pass a non-zero direction, since normalizing zero gives NaN.
        d = glm::normalize(d);
        std::optional<RefHit> best;
        forEachCandidate(mask, false, [&](eng::ColliderId id, const eng::Shape& s) {
            const std::optional<double> t = rayShape(s, o, d);
            if (!t || *t > maxDistance) return;
            // Ids arrive in rising order, so an earlier hit stays unless a later one is nearer by
            // more than `tie`. With id 3 at 2.0 and id 7 at 2.0 - 5e-10, id 3 stays.
            if (!best || *t < best->distance - tie || (std::fabs(*t - best->distance) <= tie && id < best->collider))
                best = RefHit{*t, id};
        });
        return best;
    }

    // The same against the 2D shapes, as a ray in the plane z = 0.
    std::optional<RefHit> raycast2D(glm::dvec2 o, glm::dvec2 d, double maxDistance, eng::LayerMask mask,
                                    double tie = 1e-9) const {
        const glm::dvec3 o3(o, 0.0), d3 = glm::normalize(glm::dvec3(d, 0.0));
        std::optional<RefHit> best;
        forEachCandidate(mask, true, [&](eng::ColliderId id, const eng::Shape& s) {
            // The conversion has to come first: rayShape knows only solids and would report a raw
            // plane shape as missed.
            const std::optional<double> t = rayShape(as3D(s), o3, d3);
            if (!t || *t > maxDistance) return;
            if (!best || *t < best->distance - tie || (std::fabs(*t - best->distance) <= tie && id < best->collider))
                best = RefHit{*t, id};
        });
        return best;
    }

    // A plane shape as the solid it cuts from the plane z = 0.
    static eng::Shape as3D(const eng::Shape& s) {
        // The half depth of 1 has no effect on the result. The two faces at z = -1 and z = 1 are
        // parallel to a ray in the plane, so rayBox skips them.
        if (const auto* b = std::get_if<eng::Box2D>(&s))
            return eng::Box{glm::vec3(b->center, 0.0f), glm::angleAxis(glm::radians(b->angle), glm::vec3(0, 0, 1)),
                            glm::vec3(b->halfExtents, 1.0f)};
        if (const auto* c = std::get_if<eng::Circle>(&s)) return eng::Sphere{glm::vec3(c->center, 0.0f), c->radius};
        return s;
    }

    // Distance of the ray to one collider, if it hits.
    std::optional<double> rayDistance(eng::ColliderId id, glm::dvec3 o, glm::dvec3 d) const {
        // Layer, enabled state and trigger flag are not looked at here. An origin inside the shape
        // still gives no distance.
        return rayShape(world_.desc(id).shape, o, glm::normalize(d));
    }

    std::optional<RefHit> sphereCast(glm::dvec3 o, double radius, glm::dvec3 d, double maxDistance,
                                     eng::LayerMask mask) const {
        d = glm::normalize(d);
        std::optional<RefHit> best;
        forEachCandidate(mask, false, [&](eng::ColliderId id, const eng::Shape& s) {
            if (distance(s, o) <= radius) return;  // touched at the start: passed through
            // Sphere tracing: the distance to a shape never overshoots its first contact.
            double t = 0.0;
            // Each step moves by the free gap. For a cast radius of 0.5 straight at a sphere of
            // radius 1 whose centre is 10 away, the first gap is 8.5 and the second is 0, so the
            // hit is at 8.5. The step limit ends sweeps whose gaps shrink very slowly, and running
            // out counts as a miss.
            for (int i = 0; i < 200000 && t <= maxDistance; ++i) {
                const double gap = distance(s, o + d * t) - radius;
                // The steps may close in on the contact without reaching it, so a gap below 1e-9
                // is taken as contact.
                if (gap < 1e-9) {
                    // The strict comparison leaves the lower id in place when two distances are
                    // equal.
                    if (!best || t < best->distance) best = RefHit{t, id};
                    return;
                }
                t += gap;
            }
        });
        return best;
    }

    bool touches(eng::ColliderId id, glm::dvec3 c, double radius) const {
        return distance(world_.desc(id).shape, c) <= radius;
    }

    template <class F>
    void forEachCandidate(eng::LayerMask mask, bool flat, F&& f) const {
        // Ids up to the capacity may be dead, so alive is asked before the description is read.
        // `flat` selects either the plane shapes or the solids, never both, and triggers are
        // always left out.
        for (size_t i = 0; i < world_.capacity(); ++i) {
            const auto id = eng::ColliderId(i);
            if (!world_.alive(id)) continue;
            const eng::ColliderDesc& desc = world_.desc(id);
            if (!desc.enabled || desc.isTrigger || !eng::inMask(mask, desc.layer) || eng::is2D(desc.shape) != flat)
                continue;
            f(id, desc.shape);
        }
    }

    // Distance from p to the shape (0 inside).
    static double distance(const eng::Shape& s, glm::dvec3 p) {
        if (const auto* b = std::get_if<eng::Box>(&s)) {
            // The stored rotation is unit length only to float precision, so it is normalized
            // again in double. The columns of m are the box axes, and the transpose undoes the
            // rotation.
            const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(b->rotation)));
            const glm::dvec3 local = glm::transpose(m) * (p - glm::dvec3(b->center));
            const glm::dvec3 e = glm::abs(glm::dvec3(b->halfExtents));
            // Axes on which the point lies within the box add nothing. With half extents of 1, a
            // local point (4, 5, 0) leaves (3, 4, 0), a distance of 5.
            return glm::length(glm::max(glm::abs(local) - e, glm::dvec3(0.0)));
        }
        if (const auto* sp = std::get_if<eng::Sphere>(&s))
            return std::max(0.0, glm::length(p - glm::dvec3(sp->center)) - sp->radius);
        if (const auto* c = std::get_if<eng::Capsule>(&s)) {
            const glm::dvec3 a(c->a), b(c->b);
            const glm::dvec3 ab = b - a;
            const double len2 = glm::dot(ab, ab);
            // u is the place of the nearest axis point, 0 at a and 1 at b. For an axis from (0, 0,
            // 0) to (0, 2, 0) and p = (3, 3, 0), 6 / 4 = 1.5 is clamped to 1, the end b. A capsule
            // of zero length acts as a sphere.
            const double u = len2 > 0 ? glm::clamp(glm::dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
            return std::max(0.0, glm::length(p - (a + ab * u)) - c->radius);
        }
        // Other kinds count as very far away, so no overlap is found and a sweep ends after one
        // step.
        return 1e30;
    }

private:
    static std::optional<double> rayShape(const eng::Shape& s, glm::dvec3 o, glm::dvec3 d) {
        // An origin exactly on the surface counts as held too. Past this point the origin is
        // outside, so the first crossing into the shape is the answer.
        if (distance(s, o) <= 0.0) return std::nullopt;  // holds the origin
        if (const auto* b = std::get_if<eng::Box>(&s)) return rayBox(*b, o, d);
        if (const auto* sp = std::get_if<eng::Sphere>(&s)) return raySphere(glm::dvec3(sp->center), sp->radius, o, d);
        if (const auto* c = std::get_if<eng::Capsule>(&s)) return rayCapsule(*c, o, d);
        return std::nullopt;
    }

    // The first front face whose closed rectangle holds the ray's crossing of its plane.
    static std::optional<double> rayBox(const eng::Box& b, glm::dvec3 o, glm::dvec3 d) {
        const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(b.rotation)));
        const glm::dvec3 c(b.center);
        const glm::dvec3 e = glm::abs(glm::dvec3(b.halfExtents));
        std::optional<double> best;
        for (int k = 0; k < 3; ++k) {
            for (int sign = -1; sign <= 1; sign += 2) {
                const glm::dvec3 n = m[k] * double(sign);
                const double denom = glm::dot(n, d);
                // Such a face points away from the ray or runs parallel to it; skipping it also
                // keeps the division below from meeting zero.
                if (denom >= 0.0) continue;
                const glm::dvec3 onFace = c + n * e[k];
                // For a box of half extent 1 at the centre, a ray from (-5, 0, 0) along +x meets
                // the face with n = (-1, 0, 0): -4 / -1 = 4.
                const double t = glm::dot(n, onFace - o) / denom;
                if (t <= 0.0) continue;
                const glm::dvec3 p = o + d * t;
                bool inside = true;
                // The small margin keeps a ray aimed at an edge from slipping between two faces
                // through rounding.
                for (int i = 0; i < 3 && inside; ++i)
                    if (i != k && std::fabs(glm::dot(p - c, m[i])) > e[i] * (1.0 + 1e-12) + 1e-9) inside = false;
                if (inside && (!best || t < *best)) best = t;
            }
        }
        return best;
    }

    static std::optional<double> raySphere(glm::dvec3 c, double r, glm::dvec3 o, glm::dvec3 d) {
        // |o + t d - c|^2 = r^2 with |d| = 1.
        const glm::dvec3 m = o - c;
        // b is half the usual linear term, which removes the factors 2 and 4. With the centre 10
        // ahead and r = 2, b = -10, cc = 96 and disc = 4, so t = 10 - 2 = 8.
        const double b = glm::dot(m, d), cc = glm::dot(m, m) - r * r;
        const double disc = b * b - cc;
        if (disc < 0.0) return std::nullopt;
        const double t = -b - std::sqrt(disc);
        if (t <= 0.0) return std::nullopt;
        return t;
    }

    // The capsule is treated as two end spheres and an open tube, and the nearest crossing wins.
    // The tube needs no flat ends, because the spheres cover them.
    static std::optional<double> rayCapsule(const eng::Capsule& c, glm::dvec3 o, glm::dvec3 d) {
        const glm::dvec3 a(c.a), b(c.b);
        const double r = c.radius;
        std::optional<double> best;
        auto take = [&](std::optional<double> t) {
            if (t && (!best || *t < *best)) best = t;
        };
        take(raySphere(a, r, o, d));
        take(raySphere(b, r, o, d));
        const double len = glm::length(b - a);
        if (len > 0.0) {
            // |(o + t d - a) x u|^2 = r^2 for the side, with the crossing between the ends.
            const glm::dvec3 u = (b - a) / len;
            const glm::dvec3 w = glm::cross(o - a, u), v = glm::cross(d, u);
            const double qa = glm::dot(v, v), qb = 2.0 * glm::dot(w, v), qc = glm::dot(w, w) - r * r;
            const double disc = qb * qb - 4.0 * qa * qc;
            // qa is close to zero when the ray runs along the axis. It can then enter only through
            // an end sphere, and dividing by qa would be meaningless.
            if (qa > 1e-18 && disc >= 0.0) {
                const double t = (-qb - std::sqrt(disc)) / (2.0 * qa);
                // The quadratic describes an endless cylinder, so crossings beyond either end of
                // the axis are dropped here.
                const double along = glm::dot(o + d * t - a, u);
                if (t > 0.0 && along >= 0.0 && along <= len) take(t);
            }
        }
        return best;
    }

    const eng::PhysicsWorld& world_;
};

} // namespace spytest
