/*
 * Keeps colliders in two cell grids, one for flat shapes and one for the rest, and answers ray,
 * sphere and overlap queries from them. An id indexes parallel arrays (description, primitive,
 * meta, stamp), while the cells hold copies of its bounds and layer bit, so a change to either has
 * to reach the cells too. Shapes the grid cannot take go to an overflow list, which the casts test
 * one by one before walking cells. Adding or reshaping may just mark the grids stale; the next
 * cast then rebuilds them through ensureGrids. The casts are const but write shared stamps and may
 * rebuild, so two must not run at once on one world.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Narrowphase.h"
#include "engine/physics/RayWalk.h"

namespace eng {

using phys::CellEntry;
using phys::kExactBox;
using phys::Prim;
using phys::PrimHit;
using phys::better;
using phys::finitePoint;
using phys::keepWalking;
using phys::unitDirection;
using phys::validReach;

namespace {

constexpr int64_t kMaxCells = int64_t(1) << 21;
// The largest cell range a shape may fill: 256 x 1 x 256 cells is exactly 65536 and still goes
// into the grid, one column more sends the shape to the overflow list.
constexpr int64_t kMaxCellsPerPrim = int64_t(1) << 16;

// A cell walk with the ray's zero components fixed at compile time.
template <class F>
void walkCells(const phys::Grid& g, const phys::Ray& r, float tMax, F&& visit) {
    // Bit i of zero is set when component i of the direction is zero, so 5 is a ray along y. A
    // unit direction has at least one moving component, which rules out 7 and leaves 6 for the
    // default.
    switch (r.zero) {
    case 0: g.march<0>(r.o, r.d, r.inv, tMax, visit); break;
    case 1: g.march<1>(r.o, r.d, r.inv, tMax, visit); break;
    case 2: g.march<2>(r.o, r.d, r.inv, tMax, visit); break;
    case 3: g.march<3>(r.o, r.d, r.inv, tMax, visit); break;
    case 4: g.march<4>(r.o, r.d, r.inv, tMax, visit); break;
    case 5: g.march<5>(r.o, r.d, r.inv, tMax, visit); break;
    default: g.march<6>(r.o, r.d, r.inv, tMax, visit); break;
    }
}

// The span of t where the ray lies within [lo, hi]; false when it never does.
[[gnu::always_inline]] inline bool rayBounds(const phys::Ray& r, const glm::vec3& lo, const glm::vec3& hi, float& tEnter, float& tExit) {
    // Intersects the spans of t between the two planes of each axis. It also returns true for a
    // box wholly behind the start, with tExit negative, so callers check that themselves.
    float a = -kInfinity, b = kInfinity;
    for (int i = 0; i < 3; ++i) {
        // A ray that does not move on this axis has no crossing times; it is either between the
        // planes for its whole length or misses.
        if (r.zero & (1u << i)) {
            if (r.o[i] < lo[i] || r.o[i] > hi[i]) return false;
            continue;
        }
        // With o = 0, inv = 2, lo = 1 and hi = 3 the crossings are t = 2 and t = 6. A negative
        // direction swaps the two, hence the min and max below.
        const float t1 = (lo[i] - r.o[i]) * r.inv[i];
        const float t2 = (hi[i] - r.o[i]) * r.inv[i];
        a = std::max(a, std::min(t1, t2));
        b = std::min(b, std::max(t1, t2));
    }
    tEnter = a;
    tExit = b;
    return a <= b;
}

} // namespace

ColliderId PhysicsWorld::add(const ColliderDesc& desc) {
    ColliderId id;
    if (!free_.empty()) {
        // The id freed last is handed out first, so an id alone does not tell a new collider from
        // the removed one that had it before.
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
    // Needs alive set, or the bits come out as 0, and has to precede place, which copies the bits
    // into the cells.
    refreshBits(id);
    place(id);
    return id;
}

void PhysicsWorld::remove(ColliderId id) {
    if (!alive(id)) return;
    // Comes before the meta is cleared, because the tag and range stored there are what finds the
    // entries in the cells.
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
    // Fast path for small moves: if the shape stays in the same grid, with the same tag and the
    // same cells, its entries are overwritten instead of erased and inserted again. A box that
    // turns off its axes loses the exact-box tag and so takes the slow path.
    if (m.inGrid && next.flat == wasFlat) {
        phys::CellRange r;
        const bool exact = next.kind == phys::PrimKind::Box && next.axisAligned;
        const uint32_t tagged = id | (exact ? kExactBox : 0u);
        if (tagged == m.tagged && gridFor(id).rangeFor(next.lo, next.hi, r) && r == m.range) {
            // Same cells: rewrite the entries in place.
            prims_[id] = next;
            gridFor(id).update(m.tagged, entryFor(id), m.range);
            return;
        }
    }
    // The old primitive must still be in prims_ here: a change between flat and solid also changes
    // which grid or overflow list the id has to be taken from.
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
    // Cell entries carry no body, so no cell is touched. The value counts at the next place or
    // rebuild, where a negative body marks a static shape.
    descs_[id].body = body;
}

// Folds every reason not to answer a query into one word: the layer's bit, or 0 for a disabled
// collider, a trigger or a layer outside 0 to 31. Layer 3 gives 8, which a mask of 10 accepts (8 &
// 10 = 8) and a mask of 4 does not. The range check also keeps the shift valid.
void PhysicsWorld::refreshBits(ColliderId id) {
    const ColliderDesc& d = descs_[id];
    Meta& m = meta_[id];
    const bool answers = m.alive && d.enabled && !d.isTrigger && d.layer >= 0 && d.layer < 32;
    const uint32_t bits = answers ? (1u << d.layer) : 0u;
    if (bits == m.queryBits) return;
    m.queryBits = bits;
    // A collider in an overflow list needs no update, since the casts read its bits from meta_
    // directly.
    if (m.inGrid) gridFor(id).update(m.tagged, entryFor(id), m.range);
}

CellEntry PhysicsWorld::entryFor(ColliderId id) const {
    const Prim& p = prims_[id];
    const bool exact = p.kind == phys::PrimKind::Box && p.axisAligned;
    // The flag shares a word with the id, so a reader must mask it off before using the value as
    // an index.
    return CellEntry{p.lo, meta_[id].queryBits, p.hi, id | (exact ? kExactBox : 0u)};
}

// Leaves the id in one of three states: in the cells, in the overflow list, or in neither while a
// rebuild is pending. It does not look for an earlier placement, so a placed id must go through
// unplace first, or a rebuild that has reset the grid.
void PhysicsWorld::place(ColliderId id) const {
    Meta& m = meta_[id];
    phys::Grid& g = gridFor(id);
    const Prim& p = prims_[id];
    m.inGrid = false;
    if (!g.valid()) {
        // The next query lays the grid over everything placed so far.
        rebuildNeeded_ = true;
        return;
    }
    phys::CellRange r;
    if (g.rangeFor(p.lo, p.hi, r)) {
        if (r.count() <= kMaxCellsPerPrim) {
            const CellEntry e = entryFor(id);
            g.insert(e, r);
            m.inGrid = true;
            // Kept so that a later erase or update finds the same entries, whatever the primitive
            // has become by then.
            m.tagged = e.tagged;
            m.range = r;
            return;
        }
    } else if (descs_[id].body < 0) {
        // A static shape beyond the grid: widen the grid before the next query.
        rebuildNeeded_ = true;
    }
    // Reached by shapes over the cell limit and by shapes outside the grid. A moving body out
    // there stays here without forcing a rebuild; a static one is listed here too, and the rebuild
    // clears the list before placing it again, so it is not held twice.
    overflowFor(id).push_back(id);
}

void PhysicsWorld::unplace(ColliderId id) const {
    Meta& m = meta_[id];
    if (m.inGrid) {
        gridFor(id).erase(m.tagged, m.range);
        m.inGrid = false;
        return;
    }
    auto& list = overflowFor(id);
    auto it = std::find(list.begin(), list.end(), id);
    // The id may be in no list at all, when it was placed while the grid was not valid and no
    // query has come since.
    if (it != list.end()) list.erase(it);
}

void PhysicsWorld::ensureGrids() const {
    if (!rebuildNeeded_) return;
    rebuildNeeded_ = false;
    rebuild(false);
    rebuild(true);
    // place can raise the flag again during the rebuild, for a static shape still outside the grid
    // because its non-finite bounds were left out of the extent. Without this second reset such a
    // shape would cause a rebuild on every cast.
    rebuildNeeded_ = false;
}

void PhysicsWorld::rebuild(bool flat) const {
    phys::Grid& g = flat ? grid2_ : grid3_;
    auto& overflow = flat ? overflow2_ : overflow3_;
    overflow.clear();
    // Bounds from the static shapes (moving ones may be anywhere, such as falling away for good);
    // from all shapes when there are no static ones.
    glm::vec3 lo(kInfinity), hi(-kInfinity);
    bool any = false;
    // Pass 0 takes static shapes; pass 1 runs when that found none with finite bounds, and then
    // takes moving ones as well.
    for (int pass = 0; pass < 2 && !any; ++pass) {
        for (size_t i = 0; i < prims_.size(); ++i) {
            if (!meta_[i].alive || prims_[i].flat != flat) continue;
            if (pass == 0 && descs_[i].body >= 0) continue;
            const Prim& p = prims_[i];
            // One infinite or NaN corner would spoil the extent for all the others. The shape
            // itself is still placed below.
            if (!finitePoint(p.lo) || !finitePoint(p.hi)) continue;
            lo = glm::min(lo, p.lo);
            hi = glm::max(hi, p.hi);
            any = true;
        }
    }
    if (any)
        // The plane grid's y is a plane axis, so its cells are square.
        g.reset(lo, hi, flat ? glm::vec3(cellSize_) : glm::vec3(cellSize_, cellHeight_, cellSize_), kMaxCells);
    else
        g = phys::Grid{};
    for (size_t i = 0; i < prims_.size(); ++i) {
        if (!meta_[i].alive || prims_[i].flat != flat) continue;
        if (g.valid()) {
            place(ColliderId(i));
        } else {
            // Without a grid every live shape of this kind goes to the overflow list, so casts
            // still find it.
            meta_[i].inGrid = false;
            overflow.push_back(uint32_t(i));
        }
    }
    if (g.valid()) g.compact();
}

// Each cast takes a fresh number and writes it on what it has tested, which spares clearing the
// marks between casts. Zero means not yet seen, so when the counter wraps all marks are cleared
// and counting restarts at 1; otherwise a mark left from long ago could pass for the current one.
uint32_t PhysicsWorld::nextStamp() const {
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0u);
        std::fill(cellStamps_.begin(), cellStamps_.end(), 0u);
        stamp_ = 1;
    }
    return stamp_;
}

// Finds the closest hit by testing the overflow list, then the cells from near to far. bestT
// starts as the reach and shrinks with each better hit, so later shapes face a tighter limit. out
// is written on a hit and left alone on a miss.
template <unsigned Zero>
[[gnu::flatten]] bool PhysicsWorld::walkRay(const phys::Ray& ray, float maxDistance, uint32_t bits, bool flat, RayHit& out) const {
    const uint32_t stamp = nextStamp();
    ColliderId best = kNoCollider;
    PrimHit hit;
    float bestT = maxDistance;
    const CellEntry* exact = nullptr;  // the best hit when it is an unrotated box
    PrimHit h;
    auto general = [&](uint32_t id) {
        // A shape can lie in many cells, but its test covers the whole ray, so once is enough. A
        // shape rejected earlier stays rejected, as bestT does not grow.
        if (stamps_[id] == stamp) return;
        stamps_[id] = stamp;
        if (phys::rayPrim(prims_[id], ray, bestT, h) && better(h.t, id, bestT, best)) {
            best = id;
            bestT = h.t;
            hit = h;
            // A general shape has taken the lead, so the result must come from hit and no longer
            // from a box entry found before.
            exact = nullptr;
        }
    };
    for (uint32_t id : flat ? overflow2_ : overflow3_)
        if (meta_[id].queryBits & bits) general(id);
    const phys::Grid& g = flat ? grid2_ : grid3_;
    // Held in locals: the compiler cannot tell the ray from the stores of a general test.
    const glm::vec3 o = ray.o, inv = ray.inv;
    // The lowest axis that moves: Zero = 1 gives axis 1, Zero = 3 gives axis 2, Zero = 2 gives
    // axis 0.
    constexpr int kFirstMoving = (Zero & 1u) ? ((Zero & 2u) ? 2 : 1) : 0;
    g.template march<Zero>(ray.o, ray.d, ray.inv, maxDistance, [&](const phys::Grid::Cell& cell, float, float tExit) {
        // One test passes over a whole cell with nothing on the wanted layers, which requires
        // cell.bits to cover the bits of every entry in the cell.
        if (!(cell.bits & bits)) return keepWalking(best, bestT, tExit);
        for (const CellEntry& e : cell) {
            // Cones mask out most units and props: those entries are passed by before any
            // arithmetic.
            if (!(e.bits & bits)) continue;
            // Span of the ray within the entry's bounds; the direction's zero components are known
            // here at compile time (flat view-cone rays have a zero y).
            // The span starts from the first moving axis rather than from ±infinity, which the
            // compiler cannot fold away (NaN rules) and tests with a branch.
            float a = 0.0f, b = 0.0f;
            bool inside = true;
            for (int i = 0; i < 3; ++i) {
                if (Zero & (1u << i)) {
                    inside &= (o[i] >= e.lo[i]) & (o[i] <= e.hi[i]);
                } else {
                    const float t1 = (e.lo[i] - o[i]) * inv[i];
                    const float t2 = (e.hi[i] - o[i]) * inv[i];
                    if (i == kFirstMoving) {
                        a = std::min(t1, t2);
                        b = std::max(t1, t2);
                    } else {
                        a = std::max(a, std::min(t1, t2));
                        b = std::min(b, std::max(t1, t2));
                    }
                }
            }
            // Spans of 2 to 6 on x and 3 to 9 on y give a = 3 and b = 6: a pass if bestT is at
            // least 3. b >= 0 drops boxes behind the start, and a == bestT is let through so that
            // better can settle ties. The single & evaluates all parts without branching between
            // them.
            if (!(inside & (a <= b) & (b >= 0.0f) & (a <= bestT))) continue;
            if (e.tagged & kExactBox) {
                // The bounds are the box: entry beyond the start is the hit (a start on or in the
                // box gives a <= 0 and is no hit).
                const uint32_t id = e.tagged & ~kExactBox;
                // No stamp is needed for an exact box: meeting it again in another cell repeats
                // the same cheap sum and gives the same a.
                if (a > 0.0f && better(a, id, bestT, best)) {
                    best = id;
                    bestT = a;
                    exact = &e;
                }
            } else {
                general(e.tagged);
            }
        }
        // A hit may lie beyond the cell it was found in. With the cell left at t = 4 and a hit at
        // t = 7, a shape in a later cell can still be nearer, so the walk needs tExit to know when
        // it may stop.
        return keepWalking(best, bestT, tExit);
    });
    if (best == kNoCollider) return false;
    // Point and normal of a box are worked out just once, for the winner. The entry pointer is
    // still good because nothing changes the cells during a walk.
    if (exact)
        phys::finishBoxHit<Zero>(ray.o, ray.d, ray.inv, best, bestT, *exact, out);
    else
        phys::finishPrimHit(best, hit, out);
    return true;
}

bool PhysicsWorld::closestRay(const glm::vec3& originIn, const glm::vec3& direction, float maxDistance,
                              LayerMask mask, bool flat, RayHit& out) const {
    const glm::vec3 origin = phys::readApart(originIn);
    glm::vec3 d;
    // Bad input is a miss, decided before any rebuild is paid for.
    if (!validReach(origin, maxDistance) || !unitDirection(phys::readApart(direction), d)) return false;
    ensureGrids();
    const phys::Ray ray(origin, d);
    const uint32_t bits = uint32_t(mask);
    switch (ray.zero) {
    case 0: return walkRay<0>(ray, maxDistance, bits, flat, out);
    case 1: return walkRay<1>(ray, maxDistance, bits, flat, out);
    case 2: return walkRay<2>(ray, maxDistance, bits, flat, out);
    case 3: return walkRay<3>(ray, maxDistance, bits, flat, out);
    case 4: return walkRay<4>(ray, maxDistance, bits, flat, out);
    case 5: return walkRay<5>(ray, maxDistance, bits, flat, out);
    default: return walkRay<6>(ray, maxDistance, bits, flat, out);
    }
}

std::optional<RayHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            LayerMask mask) const {
    // Filled in place: the caller's copy then reads what was stored whole.
    std::optional<RayHit> out(std::in_place);
    if (!closestRay(origin, direction, maxDistance, mask, false, *out)) out.reset();
    return out;
}

std::optional<RayHit2D> PhysicsWorld::raycast2D(const glm::vec2& origin, const glm::vec2& direction,
                                                float maxDistance, LayerMask mask) const {
    RayHit out;
    // The ray runs in the plane z = 0, so z is a zero component and walkRay merely asks that an
    // entry's z bounds contain 0.
    if (!closestRay(glm::vec3(origin, 0.0f), glm::vec3(direction, 0.0f), maxDistance, mask, true, out))
        return std::nullopt;
    return RayHit2D{glm::vec2(out.point), glm::vec2(out.normal), out.distance, out.collider};
}

std::vector<RayHit> PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                             LayerMask mask) const {
    std::vector<RayHit> hits;
    glm::vec3 d;
    if (!validReach(origin, maxDistance) || !unitDirection(direction, d)) return hits;
    ensureGrids();
    const uint32_t stamp = nextStamp();
    const uint32_t bits = uint32_t(mask);
    const phys::Ray ray(origin, d);
    PrimHit h;
    auto consider = [&](uint32_t id) {
        // Without the stamp a shape spanning three cells would be listed three times.
        if (stamps_[id] == stamp) return;
        stamps_[id] = stamp;
        // The reach stays at maxDistance throughout, unlike in the closest-hit walk, since farther
        // hits are wanted too.
        if (phys::rayPrim(prims_[id], ray, maxDistance, h)) hits.push_back({h.point, h.normal, h.t, id});
    };
    for (uint32_t id : overflow3_)
        if (meta_[id].queryBits & bits) consider(id);
    walkCells(grid3_, ray, maxDistance, [&](const phys::Grid::Cell& cell, float, float) {
        for (const CellEntry& e : cell)
            if (e.bits & bits) consider(e.tagged & ~kExactBox);
        return true;
    });
    // Equal distances fall back to the id, so the order does not depend on the layout of the
    // cells.
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
    });
    return hits;
}

std::optional<RayHit> PhysicsWorld::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                               float maxDistance, LayerMask mask) const {
    glm::vec3 d;
    // Written as a negated >= so that a NaN radius is refused along with negative ones.
    if (!validReach(origin, maxDistance) || !unitDirection(direction, d) || !(radius >= 0.0f)) return std::nullopt;
    ensureGrids();
    const uint32_t stamp = nextStamp();
    const uint32_t bits = uint32_t(mask);
    const phys::Ray ray(origin, d);
    ColliderId best = kNoCollider;
    float bestT = maxDistance;
    PrimHit bestHit, h;
    auto consider = [&](uint32_t id) {
        if (stamps_[id] == stamp) return;
        stamps_[id] = stamp;
        if (phys::sweepSpherePrim(prims_[id], origin, d, radius, bestT, h) && better(h.t, id, bestT, best)) {
            best = id;
            bestT = h.t;
            bestHit = h;
        }
    };
    for (uint32_t id : overflow3_)
        if (meta_[id].queryBits & bits) consider(id);
    if (grid3_.valid()) {
        // The travel, clipped to the grid grown by the radius, then the cells within reach of it.
        float reach = maxDistance;
        const glm::vec3 glo = grid3_.lo() - radius, ghi = grid3_.hi() + radius;
        for (int i = 0; i < 3; ++i) {
            // Cuts the travel where the sphere leaves the grown grid: with the grid ending at x =
            // 10, radius 1, origin x = 3 and d.x = 1, reach is 8. This also makes an infinite
            // maxDistance finite, which the loop below needs to end.
            if (d[i] > 0.0f) reach = std::min(reach, std::max(0.0f, (ghi[i] - origin[i]) / d[i]));
            if (d[i] < 0.0f) reach = std::min(reach, std::max(0.0f, (glo[i] - origin[i]) / d[i]));
        }
        const glm::vec3 cs = grid3_.cellSize();
        // A thousandth of the largest cell side is added so that rounding at a cell border does
        // not drop a cell the sphere just reaches.
        const float r = radius + std::max(cs.x, std::max(cs.y, cs.z)) * 1e-3f;
        // The travel in pieces of about a cell, each with the cells its swept bounds meet (each cell
        // once). Once the best contact comes within the pieces done, nothing unseen can beat it.
        if (cellStamps_.size() != grid3_.cellCount()) cellStamps_.assign(grid3_.cellCount(), 0u);
        // Cells 2 wide give pieces of 2 for a radius of 0.5 and pieces of 5 for a radius of 5. A
        // large sphere thus takes longer steps, as its bounds cover many cells anyway.
        const float piece = std::max(radius, std::min(cs.x, cs.z));
        // The body runs at least once, so with a reach of 0 the cells around the start are still
        // searched.
        for (float from = 0.0f;;) {
            const float to = std::min(reach, from + piece);
            const glm::vec3 a = origin + d * from, b = origin + d * to;
            const phys::CellRange range = grid3_.clippedRange(glm::min(a, b) - r, glm::max(a, b) + r);
            for (int z = range.z0; z <= range.z1; ++z)
                for (int y = range.y0; y <= range.y1; ++y)
                    for (int x = range.x0; x <= range.x1; ++x) {
                        uint32_t& seen = cellStamps_[grid3_.cellIndex(x, y, z)];
                        if (seen == stamp) continue;
                        seen = stamp;
                        for (const CellEntry& e : grid3_.cell(x, y, z)) {
                            if (!(e.bits & bits)) continue;
                            float ta, tb;
                            // Growing the box by the radius turns the sweep into a ray test. It is
                            // generous at edges and corners, so what passes still goes through the
                            // exact sweep.
                            if (!rayBounds(ray, e.lo - radius, e.hi + radius, ta, tb) || tb < 0.0f || ta > bestT)
                                continue;
                            consider(e.tagged & ~kExactBox);
                        }
                    }
            // With pieces of 2, a contact at 3.5 found in the first piece does not end the search;
            // the piece up to 4 is searched as well, as it may hold a nearer one.
            if (to >= reach || (best != kNoCollider && bestT <= to)) break;
            from = to;
        }
    }
    if (best == kNoCollider) return std::nullopt;
    return RayHit{bestHit.point, bestHit.normal, bestHit.t, best};
}

std::vector<ColliderId> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, LayerMask mask) const {
    std::vector<ColliderId> out;
    if (!finitePoint(center) || !(radius >= 0.0f)) return out;
    const uint32_t bits = uint32_t(mask);
    // The box around the sphere picks candidates and sphereTouches decides. Nothing here drops
    // repeats, so the result relies on each id being handed over once.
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
        // The callback cannot end the enumeration; after the first touch the remaining candidates
        // cost just the test of found.
        if (!found && (meta_[id].queryBits & bits) && phys::sphereTouches(prims_[id], center, radius)) found = true;
    });
    return found;
}

// Reads the descriptions directly in id order, so it needs no grid and works while a rebuild is
// pending. fn receives a reference into descs_ and must not add colliders, as growing that array
// would leave the reference dangling.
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
