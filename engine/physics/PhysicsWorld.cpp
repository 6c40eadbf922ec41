#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Narrowphase.h"

namespace eng {

using phys::Prim;
using phys::PrimHit;

namespace {

constexpr int64_t kMaxCells = int64_t(1) << 21;
constexpr int64_t kMaxCellsPerPrim = int64_t(1) << 16;

// Unit direction, or false for a direction too short to have one.
bool unitDirection(const glm::vec3& v, glm::vec3& out) {
    const float len = std::sqrt(glm::dot(v, v));
    if (!(len > 1e-5f) || !std::isfinite(len)) return false;
    out = v / len;
    return true;
}

bool finitePoint(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Whether a query may proceed: a finite start and a non-negative reach (NaN refused).
bool validReach(const glm::vec3& origin, float maxDistance) { return finitePoint(origin) && maxDistance >= 0.0f; }

// The cell walk is stopped once the best hit lies clearly before the cell's exit; the slack keeps
// equal-distance hits in the next cell for the id tie-break.
bool keepWalking(ColliderId best, float bestT, float tExit) {
    return best == kNoCollider || bestT >= tExit - 1e-5f * (1.0f + tExit);
}

bool better(float t, ColliderId id, float bestT, ColliderId best) {
    return t < bestT || (t == bestT && id < best);
}

} // namespace

ColliderId PhysicsWorld::add(const ColliderDesc& desc) {
    ColliderId id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = ColliderId(meta_.size());
        descs_.emplace_back();
        prims_.emplace_back();
        meta_.emplace_back();
        stamps_.push_back(0);
    }
    descs_[id] = desc;
    prims_[id] = phys::makePrim(desc.shape);
    meta_[id] = Meta{};
    meta_[id].alive = true;
    refreshBits(id);
    place(id);
    return id;
}

void PhysicsWorld::remove(ColliderId id) {
    if (!alive(id)) return;
    unplace(id);
    meta_[id] = Meta{};
    descs_[id] = ColliderDesc{};
    free_.push_back(id);
}

void PhysicsWorld::setShape(ColliderId id, const Shape& shape) {
    if (!alive(id)) return;
    const bool wasFlat = prims_[id].flat;
    Prim next = phys::makePrim(shape);
    descs_[id].shape = shape;
    Meta& m = meta_[id];
    if (m.inGrid && next.flat == wasFlat) {
        phys::CellRange r;
        if (gridFor(id).rangeFor(next.lo, next.hi, r) && r == m.range) {
            prims_[id] = next;
            return;
        }
    }
    unplace(id);
    prims_[id] = next;
    place(id);
}

void PhysicsWorld::setLayer(ColliderId id, int layer) {
    if (!alive(id)) return;
    descs_[id].layer = layer;
    refreshBits(id);
}

void PhysicsWorld::setTrigger(ColliderId id, bool isTrigger) {
    if (!alive(id)) return;
    descs_[id].isTrigger = isTrigger;
    refreshBits(id);
}

void PhysicsWorld::setEnabled(ColliderId id, bool enabled) {
    if (!alive(id)) return;
    descs_[id].enabled = enabled;
    refreshBits(id);
}

void PhysicsWorld::setBody(ColliderId id, int32_t body) {
    if (!alive(id)) return;
    descs_[id].body = body;
}

void PhysicsWorld::refreshBits(ColliderId id) {
    const ColliderDesc& d = descs_[id];
    const bool answers = meta_[id].alive && d.enabled && !d.isTrigger && d.layer >= 0 && d.layer < 32;
    meta_[id].queryBits = answers ? (1u << d.layer) : 0u;
}

void PhysicsWorld::place(ColliderId id) const {
    Meta& m = meta_[id];
    phys::Grid& g = gridFor(id);
    const Prim& p = prims_[id];
    if (!g.valid()) {
        // The next query lays the grid over everything placed so far.
        rebuildNeeded_ = true;
        return;
    }
    phys::CellRange r;
    if (g.rangeFor(p.lo, p.hi, r)) {
        if (r.count() <= kMaxCellsPerPrim) {
            g.insert(id, r);
            m.inGrid = true;
            m.range = r;
            return;
        }
    } else if (descs_[id].body < 0) {
        // A static shape beyond the grid: widen the grid before the next query.
        rebuildNeeded_ = true;
    }
    m.inGrid = false;
    overflowFor(id).push_back(id);
}

void PhysicsWorld::unplace(ColliderId id) const {
    Meta& m = meta_[id];
    if (m.inGrid) {
        gridFor(id).erase(id, m.range);
        m.inGrid = false;
        return;
    }
    auto& list = overflowFor(id);
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

void PhysicsWorld::ensureGrids() const {
    if (!rebuildNeeded_) return;
    rebuildNeeded_ = false;
    rebuild(false);
    rebuild(true);
}

void PhysicsWorld::rebuild(bool flat) const {
    phys::Grid& g = flat ? grid2_ : grid3_;
    auto& overflow = flat ? overflow2_ : overflow3_;
    overflow.clear();
    // Bounds from the static shapes (moving ones may be anywhere, such as falling away for good);
    // from all shapes when there are no static ones.
    glm::vec3 lo(kInfinity), hi(-kInfinity);
    bool any = false;
    for (int pass = 0; pass < 2 && !any; ++pass) {
        for (size_t i = 0; i < prims_.size(); ++i) {
            if (!meta_[i].alive || prims_[i].flat != flat) continue;
            if (pass == 0 && descs_[i].body >= 0) continue;
            const Prim& p = prims_[i];
            if (!finitePoint(p.lo) || !finitePoint(p.hi)) continue;
            lo = glm::min(lo, p.lo);
            hi = glm::max(hi, p.hi);
            any = true;
        }
    }
    if (any)
        g.reset(lo, hi, cellSize_, kMaxCells);
    else
        g = phys::Grid{};
    for (size_t i = 0; i < prims_.size(); ++i) {
        if (!meta_[i].alive || prims_[i].flat != flat) continue;
        meta_[i].inGrid = false;
        if (g.valid()) {
            const bool pending = rebuildNeeded_;
            place(ColliderId(i));
            rebuildNeeded_ = pending;
        } else {
            overflow.push_back(uint32_t(i));
        }
    }
}

uint32_t PhysicsWorld::nextStamp() const {
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0u);
        stamp_ = 1;
    }
    return stamp_;
}

std::optional<RayHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            LayerMask mask) const {
    glm::vec3 d;
    if (!validReach(origin, maxDistance) || !unitDirection(direction, d)) return std::nullopt;
    ensureGrids();
    const uint32_t stamp = nextStamp();
    const uint32_t bits = uint32_t(mask);
    ColliderId best = kNoCollider;
    float bestT = maxDistance;
    PrimHit bestHit, h;
    auto consider = [&](uint32_t id) {
        if (stamps_[id] == stamp) return;
        stamps_[id] = stamp;
        if (!(meta_[id].queryBits & bits)) return;
        if (phys::rayPrim(prims_[id], origin, d, bestT, h) && better(h.t, id, bestT, best)) {
            best = id;
            bestT = h.t;
            bestHit = h;
        }
    };
    for (uint32_t id : overflow3_) consider(id);
    grid3_.march(origin, d, maxDistance, [&](const phys::Grid::Cell& cell, float, float tExit) {
        for (uint32_t id : cell) consider(id);
        return keepWalking(best, bestT, tExit);
    });
    if (best == kNoCollider) return std::nullopt;
    return RayHit{bestHit.point, bestHit.normal, bestHit.t, best};
}

std::vector<RayHit> PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                             LayerMask mask) const {
    std::vector<RayHit> hits;
    glm::vec3 d;
    if (!validReach(origin, maxDistance) || !unitDirection(direction, d)) return hits;
    ensureGrids();
    const uint32_t stamp = nextStamp();
    const uint32_t bits = uint32_t(mask);
    PrimHit h;
    auto consider = [&](uint32_t id) {
        if (stamps_[id] == stamp) return;
        stamps_[id] = stamp;
        if (!(meta_[id].queryBits & bits)) return;
        if (phys::rayPrim(prims_[id], origin, d, maxDistance, h)) hits.push_back({h.point, h.normal, h.t, id});
    };
    for (uint32_t id : overflow3_) consider(id);
    grid3_.march(origin, d, maxDistance, [&](const phys::Grid::Cell& cell, float, float) {
        for (uint32_t id : cell) consider(id);
        return true;
    });
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
    });
    return hits;
}

std::optional<RayHit> PhysicsWorld::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                               float maxDistance, LayerMask mask) const {
    glm::vec3 d;
    if (!validReach(origin, maxDistance) || !unitDirection(direction, d) || !(radius >= 0.0f)) return std::nullopt;
    ensureGrids();
    const uint32_t stamp = nextStamp();
    const uint32_t bits = uint32_t(mask);
    ColliderId best = kNoCollider;
    float bestT = maxDistance;
    PrimHit bestHit, h;
    auto consider = [&](uint32_t id) {
        if (stamps_[id] == stamp) return;
        stamps_[id] = stamp;
        if (!(meta_[id].queryBits & bits)) return;
        if (phys::sweepSpherePrim(prims_[id], origin, d, radius, bestT, h) && better(h.t, id, bestT, best)) {
            best = id;
            bestT = h.t;
            bestHit = h;
        }
    };
    for (uint32_t id : overflow3_) consider(id);
    if (grid3_.valid()) {
        // Cells of the swept bounds, the travel clipped to the grid grown by the radius.
        float reach = maxDistance;
        const glm::vec3 glo = grid3_.lo() - radius, ghi = grid3_.hi() + radius;
        for (int i = 0; i < 3; ++i) {
            if (d[i] > 0.0f) reach = std::min(reach, std::max(0.0f, (ghi[i] - origin[i]) / d[i]));
            if (d[i] < 0.0f) reach = std::min(reach, std::max(0.0f, (glo[i] - origin[i]) / d[i]));
        }
        const glm::vec3 end = origin + d * reach;
        const float r = radius + grid3_.cellSize() * 1e-3f;
        const glm::vec3 lo = glm::min(origin, end) - r, hi = glm::max(origin, end) + r;
        // Only cells that the swept sphere can reach: the cell box within r of the travel segment.
        const float cs = grid3_.cellSize();
        const float reachR = r + std::sqrt(3.0f) * cs * 0.5f;
        const phys::CellRange range = grid3_.clippedRange(lo, hi);
        for (int z = range.z0; z <= range.z1; ++z)
            for (int y = range.y0; y <= range.y1; ++y)
                for (int x = range.x0; x <= range.x1; ++x) {
                    const glm::vec3 centre = grid3_.lo() + (glm::vec3(float(x), float(y), float(z)) + 0.5f) * cs;
                    if (phys::sqDistanceToSegment(origin, end, centre) > reachR * reachR) continue;
                    for (uint32_t id : grid3_.cell(x, y, z)) consider(id);
                }
    }
    if (best == kNoCollider) return std::nullopt;
    return RayHit{bestHit.point, bestHit.normal, bestHit.t, best};
}

std::vector<ColliderId> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, LayerMask mask) const {
    std::vector<ColliderId> out;
    if (!finitePoint(center) || !(radius >= 0.0f)) return out;
    const uint32_t bits = uint32_t(mask);
    forEachInBounds(center - radius, center + radius, [&](ColliderId id) {
        if ((meta_[id].queryBits & bits) && phys::sphereTouches(prims_[id], center, radius)) out.push_back(id);
    });
    std::sort(out.begin(), out.end());
    return out;
}

bool PhysicsWorld::checkSphere(const glm::vec3& center, float radius, LayerMask mask) const {
    if (!finitePoint(center) || !(radius >= 0.0f)) return false;
    const uint32_t bits = uint32_t(mask);
    bool found = false;
    forEachInBounds(center - radius, center + radius, [&](ColliderId id) {
        if (!found && (meta_[id].queryBits & bits) && phys::sphereTouches(prims_[id], center, radius)) found = true;
    });
    return found;
}

std::optional<RayHit2D> PhysicsWorld::raycast2D(const glm::vec2& origin, const glm::vec2& direction,
                                                float maxDistance, LayerMask mask) const {
    const glm::vec3 o(origin, 0.0f);
    glm::vec3 d;
    if (!validReach(o, maxDistance) || !unitDirection(glm::vec3(direction, 0.0f), d)) return std::nullopt;
    ensureGrids();
    const uint32_t stamp = nextStamp();
    const uint32_t bits = uint32_t(mask);
    ColliderId best = kNoCollider;
    float bestT = maxDistance;
    PrimHit bestHit, h;
    auto consider = [&](uint32_t id) {
        if (stamps_[id] == stamp) return;
        stamps_[id] = stamp;
        if (!(meta_[id].queryBits & bits)) return;
        if (phys::rayPrim(prims_[id], o, d, bestT, h) && better(h.t, id, bestT, best)) {
            best = id;
            bestT = h.t;
            bestHit = h;
        }
    };
    for (uint32_t id : overflow2_) consider(id);
    grid2_.march(o, d, maxDistance, [&](const phys::Grid::Cell& cell, float, float tExit) {
        for (uint32_t id : cell) consider(id);
        return keepWalking(best, bestT, tExit);
    });
    if (best == kNoCollider) return std::nullopt;
    return RayHit2D{glm::vec2(bestHit.point), glm::vec2(bestHit.normal), bestHit.t, best};
}

void PhysicsWorld::forEachStatic(LayerMask mask,
                                 const std::function<void(ColliderId, const Shape&, int layer)>& fn) const {
    for (size_t i = 0; i < descs_.size(); ++i) {
        const ColliderDesc& d = descs_[i];
        if (!meta_[i].alive || !d.enabled || d.isTrigger || d.body >= 0 || prims_[i].flat) continue;
        if (!inMask(mask, d.layer)) continue;
        fn(ColliderId(i), d.shape, d.layer);
    }
}

} // namespace eng
