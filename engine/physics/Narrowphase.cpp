#include "engine/physics/Narrowphase.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

namespace eng::phys {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct SlabResult {
    float tEnter = -kInf;
    float tExit = kInf;
    int axis = -1;  // axis of the entry face; -1 when no slab bounds the entry
};

// Closed slab test of o + t·d against [lo, hi]. A direction component of zero keeps the ray in its
// slab for good, so the test becomes a range check that includes both faces (grazing rays hit).
bool slab(const glm::vec3& o, const glm::vec3& d, const glm::vec3& lo, const glm::vec3& hi, SlabResult& s) {
    s = SlabResult{};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < FLT_MIN) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i];
        float t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > s.tEnter) {
            s.tEnter = t1;
            s.axis = i;
        }
        if (t2 < s.tExit) s.tExit = t2;
    }
    return s.tEnter <= s.tExit;
}

glm::vec3 toLocal(const Prim& p, const glm::vec3& v) {
    return {glm::dot(v, p.axis[0]), glm::dot(v, p.axis[1]), glm::dot(v, p.axis[2])};
}
glm::vec3 toWorld(const Prim& p, const glm::vec3& v) { return p.axis[0] * v.x + p.axis[1] * v.y + p.axis[2] * v.z; }

// Entry of a ray into a sphere whose interior (surface included) does not hold o. The discriminant
// comes from the ray's closest approach to the centre, which stays accurate far from the sphere.
bool raySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, float& t) {
    const glm::vec3 m = o - c;
    if (glm::dot(m, m) <= r * r) return false;
    const float b = glm::dot(m, d);
    if (b >= 0.0f) return false;
    const glm::vec3 nearest = m - d * b;
    const float disc = r * r - glm::dot(nearest, nearest);
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    return t > 0.0f;
}

// Entry of a ray into a capsule, as the first entry into its side or either end sphere.
bool rayCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b, float r, float& t) {
    if (sqDistanceToSegment(a, b, o) <= r * r) return false;
    float best = kInf;
    const glm::vec3 ba = b - a;
    const float len2 = glm::dot(ba, ba);
    if (len2 > 1e-12f) {
        const glm::vec3 m = o - a;
        const float md = glm::dot(m, ba);
        const float nd = glm::dot(d, ba);
        const glm::vec3 dp = d - ba * (nd / len2);
        const glm::vec3 mp = m - ba * (md / len2);
        const float qa = glm::dot(dp, dp);
        if (qa > 1e-12f) {
            // Closest approach of the ray to the axis line, then back along the ray to the side.
            const float tc = -glm::dot(mp, dp) / qa;
            const glm::vec3 nearest = mp + dp * tc;
            const float disc = (r * r - glm::dot(nearest, nearest)) / qa;
            if (disc >= 0.0f) {
                const float ts = tc - std::sqrt(disc);
                const float s = md + ts * nd;
                if (ts > 0.0f && s >= 0.0f && s <= len2) best = ts;
            }
        }
    }
    float ts;
    if (raySphere(o, d, a, r, ts) && ts < best) best = ts;
    if (len2 > 0.0f && raySphere(o, d, b, r, ts) && ts < best) best = ts;
    if (best == kInf) return false;
    t = best;
    return true;
}

float sqDistanceLocalBox(const glm::vec3& q, const glm::vec3& e) {
    const glm::vec3 v = q - glm::clamp(q, -e, e);
    return glm::dot(v, v);
}

// First entry of a local-frame ray into the box of half extents e grown by radius: the union of the
// box grown along each single axis and the twelve edge capsules. o lies outside it.
bool rayRoundedBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& e, float radius, float& t) {
    SlabResult s;
    if (!slab(o, d, -e - radius, e + radius, s) || s.tExit <= 0.0f) return false;
    if (s.tEnter > 0.0f) {
        const glm::vec3 p = o + d * s.tEnter;
        int outside = 0;
        for (int i = 0; i < 3; ++i)
            if (std::fabs(p[i]) > e[i]) ++outside;
        if (outside <= 1) {
            // The entry into the outer bounds lies on a grown face, which belongs to the shape.
            t = s.tEnter;
            return true;
        }
    }
    // Entry near an edge or corner, or a start inside the outer bounds: test every part.
    float best = kInf;
    for (int i = 0; i < 3; ++i) {
        glm::vec3 g = e;
        g[i] += radius;
        if (slab(o, d, -g, g, s) && s.tEnter > 0.0f && s.tEnter < best) best = s.tEnter;
    }
    for (int k = 0; k < 3; ++k) {
        const int i = (k + 1) % 3, j = (k + 2) % 3;
        for (int si = -1; si <= 1; si += 2) {
            for (int sj = -1; sj <= 1; sj += 2) {
                glm::vec3 a, b;
                a[i] = b[i] = si * e[i];
                a[j] = b[j] = sj * e[j];
                a[k] = -e[k];
                b[k] = e[k];
                // The capsule's bounds first: most edges are nowhere near the ray.
                if (!slab(o, d, a - radius, b + radius, s) || s.tExit <= 0.0f || s.tEnter >= best) continue;
                float tc;
                if (rayCapsule(o, d, a, b, radius, tc) && tc < best) best = tc;
            }
        }
    }
    if (best == kInf) return false;
    t = best;
    return true;
}

glm::vec3 safeNormal(const glm::vec3& v, const glm::vec3& fallback) {
    const float len2 = glm::dot(v, v);
    return len2 > 1e-20f ? v / std::sqrt(len2) : fallback;
}

bool contactSpheres(const glm::vec3& ca, float ra, const glm::vec3& cb, float rb, Contact& out) {
    const glm::vec3 d = ca - cb;
    const float sum = ra + rb;
    const float dist2 = glm::dot(d, d);
    if (dist2 > sum * sum) return false;
    const float dist = std::sqrt(dist2);
    out.normal = dist > 1e-6f ? d / dist : glm::vec3(0.0f, 1.0f, 0.0f);
    out.depth = sum - dist;
    return true;
}

// Parameter in [0, 1] of the point of a0 + s·seg nearest the box of half extents e. The squared
// distance is a quadratic between the parameters where a coordinate crosses a face, so the least
// of those pieces' minima is the answer.
float closestOnSegmentToBox(const glm::vec3& a0, const glm::vec3& seg, const glm::vec3& e) {
    float cuts[8];
    int n = 0;
    cuts[n++] = 0.0f;
    cuts[n++] = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(seg[i]) < 1e-12f) continue;
        for (int side = -1; side <= 1; side += 2) {
            const float t = (float(side) * e[i] - a0[i]) / seg[i];
            if (t > 0.0f && t < 1.0f) cuts[n++] = t;
        }
    }
    for (int k = 1; k < n; ++k)  // a handful of values: insertion order
        for (int m = k; m > 0 && cuts[m] < cuts[m - 1]; --m) std::swap(cuts[m], cuts[m - 1]);
    float bestS = 0.0f, bestD = sqDistanceLocalBox(a0, e);
    for (int k = 0; k + 1 < n; ++k) {
        const float s0 = cuts[k], s1 = cuts[k + 1];
        const glm::vec3 mid = a0 + seg * ((s0 + s1) * 0.5f);
        float qa = 0.0f, qb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(mid[i]) <= e[i]) continue;  // inside this slab: no distance from it
            const float face = mid[i] > 0.0f ? e[i] : -e[i];
            qa += seg[i] * seg[i];
            qb += seg[i] * (a0[i] - face);
        }
        const float s = qa > 0.0f ? glm::clamp(-qb / qa, s0, s1) : s0;
        const float d = sqDistanceLocalBox(a0 + seg * s, e);
        if (d < bestD) {
            bestD = d;
            bestS = s;
        }
    }
    return bestS;
}

// The segment p0-p1 grown by radius against box b; the normal moves the segment out.
bool contactSegmentBox(const glm::vec3& p0, const glm::vec3& p1, float radius, const Prim& b, Contact& out) {
    const glm::vec3 a0 = toLocal(b, p0 - b.c);
    const glm::vec3 a1 = toLocal(b, p1 - b.c);
    const glm::vec3 seg = a1 - a0;
    const float s = closestOnSegmentToBox(a0, seg, b.e);
    const glm::vec3 x = a0 + seg * s;
    const glm::vec3 v = x - glm::clamp(x, -b.e, b.e);
    const float dist2 = glm::dot(v, v);
    if (dist2 > radius * radius) return false;
    if (dist2 > 1e-12f) {
        const float dist = std::sqrt(dist2);
        out.normal = toWorld(b, v / dist);
        out.depth = radius - dist;
        return true;
    }
    // The core segment reaches into the box: least separating move over the box faces and the
    // segment-edge crossings.
    glm::vec3 axes[6];
    int n = 0;
    axes[n++] = {1, 0, 0};
    axes[n++] = {0, 1, 0};
    axes[n++] = {0, 0, 1};
    if (glm::dot(seg, seg) > 1e-12f) {
        for (int k = 0; k < 3; ++k) {
            glm::vec3 unit(0.0f);
            unit[k] = 1.0f;
            const glm::vec3 c = glm::cross(seg, unit);
            const float len2 = glm::dot(c, c);
            if (len2 > 1e-10f * glm::dot(seg, seg)) axes[n++] = c / std::sqrt(len2);
        }
    }
    float bestDepth = kInf;
    glm::vec3 bestNormal(0.0f, 1.0f, 0.0f);
    for (int i = 0; i < n; ++i) {
        const glm::vec3& L = axes[i];
        const float rb = b.e.x * std::fabs(L.x) + b.e.y * std::fabs(L.y) + b.e.z * std::fabs(L.z);
        const float q0 = glm::dot(a0, L), q1 = glm::dot(a1, L);
        const float smin = std::fmin(q0, q1) - radius, smax = std::fmax(q0, q1) + radius;
        const float up = rb - smin;    // move along +L
        const float down = smax + rb;  // move along -L
        // Faces first: a crossing axis must be clearly better to win.
        const float bias = i < 3 ? 0.0f : 1e-5f;
        if (up + bias < bestDepth) {
            bestDepth = up + bias;
            bestNormal = L;
        }
        if (down + bias < bestDepth) {
            bestDepth = down + bias;
            bestNormal = -L;
        }
    }
    out.normal = toWorld(b, bestNormal);
    out.depth = bestDepth;
    return true;
}

// Separating-axis test of two boxes; the normal moves a out of b along the axis of least overlap.
bool contactBoxes(const Prim& a, const Prim& b, Contact& out) {
    const glm::vec3 T = b.c - a.c;
    float best = kInf;
    glm::vec3 bestAxis(0.0f, 1.0f, 0.0f);
    auto test = [&](const glm::vec3& L, float bias) {
        const float ra = a.e.x * std::fabs(glm::dot(L, a.axis[0])) + a.e.y * std::fabs(glm::dot(L, a.axis[1])) +
                         a.e.z * std::fabs(glm::dot(L, a.axis[2]));
        const float rb = b.e.x * std::fabs(glm::dot(L, b.axis[0])) + b.e.y * std::fabs(glm::dot(L, b.axis[1])) +
                         b.e.z * std::fabs(glm::dot(L, b.axis[2]));
        const float dist = glm::dot(T, L);
        const float overlap = ra + rb - std::fabs(dist);
        if (overlap < 0.0f) return false;
        if (overlap + bias < best) {
            best = overlap + bias;
            bestAxis = dist > 0.0f ? -L : L;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axis[i], 0.0f) || !test(b.axis[i], 0.0f)) return false;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 c = glm::cross(a.axis[i], b.axis[j]);
            const float len2 = glm::dot(c, c);
            if (len2 < 1e-10f) continue;
            if (!test(c / std::sqrt(len2), 1e-5f)) return false;
        }
    }
    out.normal = bestAxis;
    out.depth = best;
    return true;
}

} // namespace

float sqDistanceToSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& q) {
    const glm::vec3 v = q - closestOnSegment(a, b, q);
    return glm::dot(v, v);
}

glm::vec3 closestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& q) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 <= 0.0f) return a;
    const float s = glm::clamp(glm::dot(q - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * s;
}

void closestSegmentSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2, float& s,
                           float& t) {
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    constexpr float kEps = 1e-12f;
    if (a <= kEps && e <= kEps) {
        s = t = 0.0f;
        return;
    }
    if (a <= kEps) {
        s = 0.0f;
        t = glm::clamp(f / e, 0.0f, 1.0f);
        return;
    }
    const float c = glm::dot(d1, r);
    if (e <= kEps) {
        t = 0.0f;
        s = glm::clamp(-c / a, 0.0f, 1.0f);
        return;
    }
    const float b = glm::dot(d1, d2);
    const float denom = a * e - b * b;
    s = denom > kEps ? glm::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
    t = (b * s + f) / e;
    if (t < 0.0f) {
        t = 0.0f;
        s = glm::clamp(-c / a, 0.0f, 1.0f);
    } else if (t > 1.0f) {
        t = 1.0f;
        s = glm::clamp((b - c) / a, 0.0f, 1.0f);
    }
}

bool rayPrimGeneral(const Prim& p, const Ray& r, float maxT, PrimHit& out) {
    const glm::vec3& o = r.o;
    const glm::vec3& d = r.d;
    switch (p.kind) {
    case PrimKind::Box: {
        if (p.axisAligned) return rayPrim(p, r, maxT, out);
        SlabResult s;
        const glm::vec3 ol = toLocal(p, o - p.c), dl = toLocal(p, d);
        if (!slab(ol, dl, -p.e, p.e, s) || s.tEnter <= 0.0f || s.tEnter > maxT) return false;
        out.t = s.tEnter;
        out.point = o + d * s.tEnter;
        out.normal = dl[s.axis] < 0.0f ? p.axis[s.axis] : -p.axis[s.axis];
        return true;
    }
    case PrimKind::Sphere: {
        float t;
        if (!raySphere(o, d, p.c, p.r, t) || t > maxT) return false;
        out.t = t;
        out.point = o + d * t;
        out.normal = safeNormal(out.point - p.c, -d);
        return true;
    }
    case PrimKind::Capsule: {
        float t;
        if (!rayCapsule(o, d, p.c, p.e, p.r, t) || t > maxT) return false;
        out.t = t;
        out.point = o + d * t;
        out.normal = safeNormal(out.point - closestOnSegment(p.c, p.e, out.point), -d);
        return true;
    }
    }
    return false;
}

bool sweepSpherePrim(const Prim& p, const glm::vec3& o, const glm::vec3& d, float radius, float maxT, PrimHit& out) {
    switch (p.kind) {
    case PrimKind::Box: {
        const glm::vec3 ol = toLocal(p, o - p.c), dl = toLocal(p, d);
        if (sqDistanceLocalBox(ol, p.e) <= radius * radius) return false;
        float t;
        if (!rayRoundedBox(ol, dl, p.e, radius, t) || t > maxT) return false;
        const glm::vec3 centre = ol + dl * t;
        const glm::vec3 contactLocal = glm::clamp(centre, -p.e, p.e);
        out.t = t;
        out.point = p.c + toWorld(p, contactLocal);
        out.normal = toWorld(p, safeNormal(centre - contactLocal, -dl));
        return true;
    }
    case PrimKind::Sphere: {
        float t;
        if (!raySphere(o, d, p.c, p.r + radius, t) || t > maxT) return false;
        out.t = t;
        out.normal = safeNormal(o + d * t - p.c, -d);
        out.point = p.c + out.normal * p.r;
        return true;
    }
    case PrimKind::Capsule: {
        float t;
        if (!rayCapsule(o, d, p.c, p.e, p.r + radius, t) || t > maxT) return false;
        const glm::vec3 centre = o + d * t;
        const glm::vec3 axisPoint = closestOnSegment(p.c, p.e, centre);
        out.t = t;
        out.normal = safeNormal(centre - axisPoint, -d);
        out.point = axisPoint + out.normal * p.r;
        return true;
    }
    }
    return false;
}

glm::vec3 closestPoint(const Prim& p, const glm::vec3& q) {
    switch (p.kind) {
    case PrimKind::Box:
        if (p.axisAligned) return glm::clamp(q, p.lo, p.hi);
        return p.c + toWorld(p, glm::clamp(toLocal(p, q - p.c), -p.e, p.e));
    case PrimKind::Sphere: {
        const glm::vec3 v = q - p.c;
        const float len2 = glm::dot(v, v);
        if (len2 <= p.r * p.r) return q;
        return p.c + v * (p.r / std::sqrt(len2));
    }
    case PrimKind::Capsule: {
        const glm::vec3 axisPoint = closestOnSegment(p.c, p.e, q);
        const glm::vec3 v = q - axisPoint;
        const float len2 = glm::dot(v, v);
        if (len2 <= p.r * p.r) return q;
        return axisPoint + v * (p.r / std::sqrt(len2));
    }
    }
    return q;
}

bool sphereTouches(const Prim& p, const glm::vec3& center, float radius) {
    return sqDistance(p, center) <= radius * radius;
}

bool contact(const Prim& a, const Prim& b, Contact& out) {
    if (a.flat || b.flat || !boundsOverlap(a, b)) return false;
    const bool aRound = a.kind != PrimKind::Box, bRound = b.kind != PrimKind::Box;
    const glm::vec3 a1 = a.kind == PrimKind::Capsule ? a.e : a.c;
    const glm::vec3 b1 = b.kind == PrimKind::Capsule ? b.e : b.c;
    if (aRound && bRound) {
        float s, t;
        closestSegmentSegment(a.c, a1, b.c, b1, s, t);
        return contactSpheres(a.c + (a1 - a.c) * s, a.r, b.c + (b1 - b.c) * t, b.r, out);
    }
    if (aRound) return contactSegmentBox(a.c, a1, a.r, b, out);
    if (bRound) {
        if (!contactSegmentBox(b.c, b1, b.r, a, out)) return false;
        out.normal = -out.normal;
        return true;
    }
    return contactBoxes(a, b, out);
}

} // namespace eng::phys
