#pragma once
// The physics store: every collider's world shape, layer and flags, binned in two uniform grids (3D
// shapes, and the 2D shapes of the x-y plane), with the exact queries over them. Queries skip
// triggers, disabled colliders and colliders that hold the query's start (surface included); hits
// at equal distance go to the lower collider id.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Grid.h"
#include "engine/physics/Narrowphase.h"
#include "engine/physics/Prim.h"
#include "engine/physics/Shapes.h"

namespace eng {

using ColliderId = uint32_t;
inline constexpr ColliderId kNoCollider = 0xffffffffu;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct ColliderDesc {
    Shape shape = Sphere{};
    int layer = 0;
    bool isTrigger = false;
    bool enabled = true;
    int32_t body = -1;  // the body the collider moves with; -1 for a static collider
};

struct RayHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;  // along the ray; for a sphere cast the travel of its centre
    ColliderId collider = kNoCollider;
};

struct RayHit2D {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
    ColliderId collider = kNoCollider;
};

class PhysicsWorld {
public:
    // Grid cells are cellSize wide and cellHeight tall (levels are flat: few shapes stack up). Two
    // metres wide: a cone's long rays through open rooms take half the steps of one-metre cells,
    // while a one-cell corridor still holds few shapes per cell.
    explicit PhysicsWorld(float cellSize = 2.0f, float cellHeight = 2.0f) : cellSize_(cellSize), cellHeight_(cellHeight) {}

    ColliderId add(const ColliderDesc& desc);
    void remove(ColliderId id);
    bool alive(ColliderId id) const { return id < meta_.size() && meta_[id].alive; }
    void setShape(ColliderId id, const Shape& shape);
    void setLayer(ColliderId id, int layer);
    void setTrigger(ColliderId id, bool isTrigger);
    void setEnabled(ColliderId id, bool enabled);
    void setBody(ColliderId id, int32_t body);
    const ColliderDesc& desc(ColliderId id) const { return descs_[id]; }
    const phys::Prim& prim(ColliderId id) const { return prims_[id]; }
    // Ids in use lie below capacity().
    size_t capacity() const { return meta_.size(); }
    size_t count() const { return meta_.size() - free_.size(); }

    // Closest hit of the ray (direction normalised here; a zero direction hits nothing).
    std::optional<RayHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                                  LayerMask mask = kDefaultRaycastLayers) const;
    // The same into out, false (out untouched) on no hit: nothing is built for a miss.
    bool raycastInto(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                     RayHit& out) const {
        return closestRay(origin, direction, maxDistance, mask, false, out);
    }
    // The closest hit of each ray from one origin into out (resized to match), the same answers as
    // raycastInto ray by ray; out[i].collider is kNoCollider where ray i hits nothing. Flat rays
    // (a zero y) are walked side by side, fanLanes() at a time.
    void raycastFan(const glm::vec3& origin, std::span<const glm::vec3> directions, float maxDistance, LayerMask mask,
                    std::vector<RayHit>& out) const;
    // Rays per packet of the fan walk: the widest the processor runs (16, 8 or 4) unless set narrower.
    static int widestFanLanes();
    int fanLanes() const { return fanLanes_; }
    void setFanLanes(int lanes) { fanLanes_ = lanes >= 16 ? widestFanLanes() : lanes >= 8 ? std::min(8, widestFanLanes()) : 4; }
    // One hit per collider along the ray, nearest first.
    std::vector<RayHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                                   LayerMask mask = kDefaultRaycastLayers) const;
    // First contact of a sphere moved from origin along direction; shapes it touches at the start
    // are passed through.
    std::optional<RayHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                     float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers) const;
    // Colliders touching the sphere, one entry each, by id.
    std::vector<ColliderId> overlapSphere(const glm::vec3& center, float radius,
                                          LayerMask mask = kDefaultRaycastLayers) const;
    bool checkSphere(const glm::vec3& center, float radius, LayerMask mask = kDefaultRaycastLayers) const;
    // Closest hit of a ray in the x-y plane against the 2D shapes.
    std::optional<RayHit2D> raycast2D(const glm::vec2& origin, const glm::vec2& direction,
                                      float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers) const;

    // Enabled, non-trigger 3D colliders without a body on layers of the mask, by id.
    void forEachStatic(LayerMask mask, const std::function<void(ColliderId, const Shape&, int layer)>& fn) const;

    // Every live 3D collider (triggers and disabled ones included) whose bounds meet [lo, hi], once.
    template <class F>
    void forEachInBounds(const glm::vec3& lo, const glm::vec3& hi, F&& fn) const {
        ensureGrids();
        const uint32_t stamp = nextStamp();
        auto visit = [&](uint32_t id, const glm::vec3& plo, const glm::vec3& phi) {
            if (plo.x > hi.x || lo.x > phi.x || plo.y > hi.y || lo.y > phi.y || plo.z > hi.z || lo.z > phi.z) return;
            if (stamps_[id] == stamp) return;
            stamps_[id] = stamp;
            fn(ColliderId(id));
        };
        for (uint32_t id : overflow3_) visit(id, prims_[id].lo, prims_[id].hi);
        grid3_.forEachCell(grid3_.clippedRange(lo, hi), [&](const phys::Grid::Cell& c) {
            for (const phys::CellEntry& e : c) visit(e.tagged & ~phys::kExactBox, e.lo, e.hi);
        });
    }

private:
    struct Meta {
        uint32_t queryBits = 0;  // the layer bit while the collider answers queries, else 0
        uint32_t tagged = 0;     // the id as its grid entries carry it
        bool alive = false;
        bool inGrid = false;
        phys::CellRange range;
    };

    void refreshBits(ColliderId id);
    phys::CellEntry entryFor(ColliderId id) const;
    void place(ColliderId id) const;
    void unplace(ColliderId id) const;
    void ensureGrids() const;
    void rebuild(bool flat) const;
    uint32_t nextStamp() const;
    phys::Grid& gridFor(ColliderId id) const { return prims_[id].flat ? grid2_ : grid3_; }
    std::vector<uint32_t>& overflowFor(ColliderId id) const { return prims_[id].flat ? overflow2_ : overflow3_; }
    template <unsigned Zero>
    bool walkRay(const phys::Ray& ray, float maxDistance, uint32_t bits, bool flat, RayHit& out) const;
    // The closest hit of a ray in the 3D or the plane grid.
    bool closestRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask, bool flat,
                    RayHit& out) const;

    float cellSize_;
    float cellHeight_;
    int fanLanes_ = widestFanLanes();
    std::vector<ColliderDesc> descs_;
    std::vector<phys::Prim> prims_;
    // Grid placement is rebuilt lazily on the next query, hence mutable.
    mutable std::vector<Meta> meta_;
    std::vector<ColliderId> free_;
    mutable phys::Grid grid3_, grid2_;
    mutable std::vector<uint32_t> overflow3_, overflow2_;  // outside the grid or too large for it
    mutable bool rebuildNeeded_ = false;
    mutable std::vector<uint32_t> stamps_;  // per collider: the last query that looked at it
    mutable std::vector<uint32_t> cellStamps_;  // per 3D cell: the last sphere cast that looked at it
    mutable uint32_t stamp_ = 0;
};

} // namespace eng
