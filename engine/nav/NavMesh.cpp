// The only translation unit that sees Recast and Detour.
#include "engine/nav/NavMesh.h"

#include <fmt/format.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

namespace {

// The largest node pool a Detour query accepts, as its node indices are 16 bits wide. The path
// buffer in Impl is given the same size.
constexpr int kMaxSearchNodes = 65535;
// A full grid of 4096 tiles takes 12 of the 22 bits that build shares between tile and polygon
// numbers, which leaves 1024 polygons for a tile.
constexpr int kMaxTiles = 4096;
// Detour stores at most six vertices per polygon; tile creation refuses more.
constexpr int kMaxVertsPerPoly = 6;
// The default query filter passes a polygon with any flag set and refuses one whose flags are
// zero.
constexpr unsigned short kWalkFlag = 1;

// Voxel counts of world lengths; the small bias keeps 0.4 / 0.1 from landing just under 4.
int voxelsAtLeast(float length, float cell) { return static_cast<int>(std::ceil(length / cell - 1e-3f)); }
int voxelsAtMost(float length, float cell) { return static_cast<int>(std::floor(length / cell + 1e-3f)); }

// Height and radius round up and climb rounds down, so rounding errs towards a larger, less nimble
// agent: 1.8 / 0.1 gives 18 voxels, 0.3 / 0.1 gives 3 and 0.4 / 0.1 gives 4.
const int kWalkableHeight = voxelsAtLeast(NavMesh::kAgentHeight, NavMesh::kCellHeight);
const int kWalkableClimb = voxelsAtMost(NavMesh::kAgentClimb, NavMesh::kCellHeight);
const int kWalkableRadius = voxelsAtLeast(NavMesh::kAgentRadius, NavMesh::kCellSize);
// A tile sees this many voxels of its neighbours, so erosion and regions agree across tile edges.
const int kBorderVoxels = kWalkableRadius + 3;
// 6 voxels of 0.1, so 0.6 units. buildTile widens a tile by it and rebuild finds the tiles a box
// reaches with it; if the two differed, stale tiles could stay in the mesh.
const float kBorder = kBorderVoxels * NavMesh::kCellSize;

// Lets unique_ptr release Recast and Detour objects with the library's own free function, so the
// early returns in buildTile need no cleanup code.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;
using DetourMesh = std::unique_ptr<dtNavMesh, Freer<dtNavMesh, dtFreeNavMesh>>;
using DetourQuery = std::unique_ptr<dtNavMeshQuery, Freer<dtNavMeshQuery, dtFreeNavMeshQuery>>;

// Passes Recast's complaints on to the engine log.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        const std::string text = fmt::format("Navigation build: {}", std::string_view(msg, len));
        if (category == RC_LOG_ERROR) Log::error(text);
        else if (category == RC_LOG_WARNING) Log::warning(text);
    }
};

// The same layout lets &v.x be handed to Detour as three floats, and the first corner of a vector
// as one long output array.
static_assert(sizeof(glm::vec3) == 3 * sizeof(float), "corners are read as a float array");

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Drops boxes that cannot be rasterized and puts the rest in value order.
std::vector<NavBox> cleaned(const std::vector<NavBox>& boxes, size_t& dropped) {
    std::vector<NavBox> out;
    out.reserve(boxes.size());
    for (NavBox b : boxes) {
        const float rotLength = glm::length(b.rotation);
        // A rotation of almost no length cannot be normalized, and a NaN would break the ordering
        // that the sort below relies on.
        if (!b.isFinite() || rotLength < 1e-6f) {
            ++dropped;
            continue;
        }
        // Negative extents span the same box. Left negative, they would fail the parallel test in
        // fillSolid for every column and make equal boxes compare as different.
        b.halfExtents = glm::abs(b.halfExtents);
        // Prepared inverts the rotation by conjugating it, which is correct only at unit length.
        b.rotation /= rotLength;
        out.push_back(b);
    }
    // rebuild compares the floor lists as a whole and takes a sorted difference of the obstacles,
    // so the same boxes given in another order must come out identical.
    std::sort(out.begin(), out.end());
    return out;
}

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

// One input box with what every tile build asks of it worked out once.
struct Prepared {
    // Points into the vector given to prepare, which has to outlive this object and keep its
    // elements in place.
    const NavBox* box;
    std::array<glm::vec3, 8> corners;
    Bounds bounds;
    glm::mat3 toLocal;  // world directions into the box's frame
    bool solid;         // tall enough to hide a room an agent fits in

    explicit Prepared(const NavBox& b) : box(&b), corners(b.corners()), toLocal(glm::mat3_cast(glm::conjugate(b.rotation))) {
        b.bounds(bounds.min, bounds.max);
        // Taken from the world bounds, so a tilted box counts by its vertical reach. The threshold
        // is 1.8 - 0.1 = 1.7 units, one voxel under the agent's height.
        solid = bounds.max.y - bounds.min.y >= NavMesh::kAgentHeight - NavMesh::kCellHeight;
    }

    // Inclusive on all sides: a box that just touches the tile's area still takes part in its
    // build.
    bool overlaps(const Bounds& b) const {
        return bounds.min.x <= b.max.x && bounds.max.x >= b.min.x && bounds.min.y <= b.max.y &&
               bounds.max.y >= b.min.y && bounds.min.z <= b.max.z && bounds.max.z >= b.min.z;
    }
};

std::vector<Prepared> prepare(const std::vector<NavBox>& boxes) { return {boxes.begin(), boxes.end()}; }

// Triangles of the boxes that touch one tile, each marked walkable or not.
struct TriangleSoup {
    // Three floats per vertex, three indices per triangle and one area per triangle. Each box adds
    // 8 vertices and 12 triangles.
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    bool anyWalkable = false;

    void add(const Prepared& p, bool walkable) {
        // Indices follow the corner bits: 0, 2, 6, 4 all have bit 0 clear, so they form the -x
        // side. Each row walks around its face, which lets the two triangles 0-1-2 and 0-2-3 cover
        // it. The winding is mixed, so facing is taken from kNormals and not from the triangles.
        static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                             {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
        static constexpr glm::vec3 kNormals[6] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0},
                                                  {0, 1, 0},  {0, 0, -1}, {0, 0, 1}};
        // For 45 degrees this is about 0.707. A floor tilted by 30 degrees has a top normal with y
        // 0.866 and is walkable, while its raised side face has 0.5 and is not.
        static const float kWalkableNormalY = std::cos(glm::radians(NavMesh::kMaxSlope));
        const int base = static_cast<int>(verts.size() / 3);
        for (const glm::vec3& c : p.corners) verts.insert(verts.end(), {c.x, c.y, c.z});
        for (int f = 0; f < 6; ++f) {
            // Only a floor's upward faces are walked on; the rest only block.
            const bool up = walkable && (p.box->rotation * kNormals[f]).y > kWalkableNormalY;
            const unsigned char area = up ? RC_WALKABLE_AREA : RC_NULL_AREA;
            anyWalkable = anyWalkable || up;
            const int* q = kFaces[f];
            tris.insert(tris.end(), {base + q[0], base + q[1], base + q[2], base + q[0], base + q[2], base + q[3]});
            areas.insert(areas.end(), {area, area});
        }
    }
};

// Recast rasterizes surfaces only, so the inside of a box taller than an agent would read as a
// hollow room. This fills each voxel column whose centre line passes through the box.
void fillSolid(rcContext& ctx, rcHeightfield& hf, const Prepared& p, float topMargin) {
    const NavBox& box = *p.box;
    const float cs = hf.cs, ch = hf.ch;
    const float top = hf.bmax[1] - hf.bmin[1];
    // Columns are limited to the box's world bounds and to the heightfield; a box outside it
    // leaves an empty range and the loops do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor((p.bounds.min.x - hf.bmin[0]) / cs)));
    const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((p.bounds.max.x - hf.bmin[0]) / cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((p.bounds.min.z - hf.bmin[2]) / cs)));
    const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((p.bounds.max.z - hf.bmin[2]) / cs)));
    // Column centre lines as q + y * up in the box's frame, q stepping by a voxel along x and z.
    const glm::vec3 up = p.toLocal[1];
    // Column i of toLocal is world axis i seen from the box, so stepping one voxel in the world is
    // a plain addition here.
    const glm::vec3 stepX = p.toLocal[0] * cs, stepZ = p.toLocal[2] * cs;
    // The half voxel moves to the column's centre. World height 0 is used as the start of each
    // line, so the y values found below are world heights.
    const glm::vec3 first = p.toLocal * (glm::vec3(hf.bmin[0] + (x0 + 0.5f) * cs, 0.0f,
                                                   hf.bmin[2] + (z0 + 0.5f) * cs) - box.center);
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const glm::vec3 q = first + stepX * float(x - x0) + stepZ * float(z - z0);
            float y0 = -std::numeric_limits<float>::infinity(), y1 = std::numeric_limits<float>::infinity();
            bool inside = true;
            // Clips the vertical line against the box's three pairs of faces and keeps the common
            // interval. An upright box centred at height 2 with half height 1 has q.y = -2, so a =
            // 1 and b = 3: the column is filled from 1 to 3.
            for (int i = 0; i < 3 && inside; ++i) {
                // The line runs parallel to this pair of faces, so it is between them along its
                // whole length or not at all, and the division below would blow up.
                if (std::abs(up[i]) < 1e-6f) {
                    inside = std::abs(q[i]) <= box.halfExtents[i];
                    continue;
                }
                float a = (-box.halfExtents[i] - q[i]) / up[i], b = (box.halfExtents[i] - q[i]) / up[i];
                // An axis that points downwards meets its far face first.
                if (a > b) std::swap(a, b);
                y0 = std::max(y0, a);
                y1 = std::min(y1, b);
                inside = y0 < y1;
            }
            if (!inside) continue;
            y0 -= hf.bmin[1];
            // Heights are now relative to the heightfield's floor, and the margin comes off the
            // top alone.
            y1 -= hf.bmin[1] + topMargin;
            if (y1 <= 0.0f || y0 > top) continue;
            y0 = std::max(y0, 0.0f);
            y1 = std::min(y1, top);
            // Rounds outwards to whole rows: heights 0.25 to 1.92 fill rows from 2 up to 20.
            const int smin = std::clamp(static_cast<int>(std::floor(y0 / ch)), 0, RC_SPAN_MAX_HEIGHT);
            const int smax = std::clamp(static_cast<int>(std::ceil(y1 / ch)), smin + 1, RC_SPAN_MAX_HEIGHT);
            // When spans merge and their tops are within one voxel, Recast keeps the higher area
            // value, so a walkable top survives the unwalkable fill just below it.
            rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                      RC_NULL_AREA, 1);
        }
}

// Collects the polygons a box query touches and keeps the one nearest to a point.
class NearestPoly : public dtPolyQuery {
public:
    NearestPoly(const dtNavMeshQuery& query, glm::vec3 p) : query_(query), p_(p) {}

    // Detour may call this several times for one query, in batches, so the best candidate is kept
    // in the members. Distance is the straight line to the polygon, without the allowance for
    // climb height that Detour's findNearestPoly makes.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            glm::vec3 closest;
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], &p_.x, &closest.x, nullptr))) continue;
            const float d = glm::distance(closest, p_);
            // On a tie the polygon seen first stays.
            if (d < distance) {
                distance = d;
                position = closest;
                ref = refs[i];
            }
        }
    }

    // Zero is Detour's null reference and means that nothing was found.
    dtPolyRef ref = 0;
    glm::vec3 position{0.0f};
    float distance = std::numeric_limits<float>::infinity();

private:
    const dtNavMeshQuery& query_;
    glm::vec3 p_;
};

// The reference names a polygon of the current mesh and stops being valid once its tile is removed
// or replaced.
struct Nearest {
    dtPolyRef ref;
    glm::vec3 position;
    float distance;
};

} // namespace

struct NavMesh::Impl {
    NavBuildInput input;  // cleaned and sorted: what the current mesh was built from
    std::vector<Prepared> floors, obstacles;  // views of input
    Bounds grid;          // tile space: x and z from the floors, y with headroom above them
    int tilesX = 0;
    int tilesZ = 0;
    int maxPolysPerTile = 0;
    // Declared before query, so that it is destroyed after it: the query holds a pointer to the
    // mesh.
    DetourMesh mesh;
    DetourQuery query;
    dtQueryFilter filter;
    // Scratch space that every calculatePath call writes to, even though that method is const. The
    // query's node pool is shared in the same way, so path calls on one NavMesh must not overlap.
    std::vector<dtPolyRef> polyPath = std::vector<dtPolyRef>(kMaxSearchNodes);
    BuildContext ctx;

    // Tiles split x and z only; each one covers the grid's full height. Tile 2 along x starts 2 *
    // 6.4 = 12.8 units from the grid's edge.
    Bounds tileBounds(int tx, int tz) const {
        Bounds b = grid;
        b.min.x = grid.min.x + tx * kTileSize;
        b.min.z = grid.min.z + tz * kTileSize;
        b.max.x = b.min.x + kTileSize;
        b.max.z = b.min.z + kTileSize;
        return b;
    }

    // The move has to come first, because floors and obstacles keep pointers into input's vectors.
    // Changing input in any other way would leave them dangling.
    void setInput(NavBuildInput next) {
        input = std::move(next);
        floors = prepare(input.walkable);
        obstacles = prepare(input.obstacles);
    }

    void removeTile(int tx, int tz) {
        // The reference is zero where no tile exists. Tiles are added with DT_TILE_FREE_DATA, so
        // Detour frees the tile's memory itself.
        if (const dtTileRef ref = mesh->getTileRefAt(tx, tz, 0)) mesh->removeTile(ref, nullptr, nullptr);
    }

    // Builds one tile from scratch and puts it in the mesh in place of the old one.
    void buildTile(int tx, int tz) {
        // Detour refuses a second tile at an occupied place. Removing first also means that a tile
        // which ends up without floor, or fails below, is left empty instead of keeping outdated
        // polygons.
        removeTile(tx, tz);

        rcConfig cfg{};
        cfg.cs = kCellSize;
        cfg.ch = kCellHeight;
        cfg.walkableSlopeAngle = kMaxSlope;
        cfg.walkableHeight = kWalkableHeight;
        cfg.walkableClimb = kWalkableClimb;
        cfg.walkableRadius = kWalkableRadius;
        cfg.maxEdgeLen = voxelsAtMost(12.0f, kCellSize);
        cfg.maxSimplificationError = 1.3f;
        // In voxels: isolated regions under 64, or 0.64 square units, are dropped unless they
        // touch the tile's border, where their full size is unknown. Regions under 400 are merged
        // into a neighbour where possible.
        cfg.minRegionArea = 8 * 8;
        cfg.mergeRegionArea = 20 * 20;
        cfg.maxVertsPerPoly = kMaxVertsPerPoly;
        cfg.tileSize = kTileVoxels;
        cfg.borderSize = kBorderVoxels;
        // 64 + 2 * 6 = 76 voxels, or 7.6 units, which must match the 6.4 units of the tile widened
        // by 0.6 on both sides below.
        cfg.width = cfg.height = kTileVoxels + 2 * kBorderVoxels;
        cfg.detailSampleDist = 6.0f * kCellSize;
        cfg.detailSampleMaxError = kCellHeight;

        Bounds area = tileBounds(tx, tz);
        area.min.x -= kBorder;
        area.min.z -= kBorder;
        area.max.x += kBorder;
        area.max.z += kBorder;
        cfg.bmin[0] = area.min.x, cfg.bmin[1] = area.min.y, cfg.bmin[2] = area.min.z;
        cfg.bmax[0] = area.max.x, cfg.bmax[1] = area.max.y, cfg.bmax[2] = area.max.z;

        TriangleSoup soup;
        std::vector<const Prepared*> solids;
        for (const Prepared& p : floors)
            if (p.overlaps(area)) soup.add(p, true), solids.push_back(&p);
        // Without an upward floor face no polygon can come out, so the tile stays empty. This is a
        // normal result and is not logged.
        if (!soup.anyWalkable) return;
        // Entries before this index are floors and those after it obstacles, which decides the top
        // margin of the fill.
        const size_t floorSolids = solids.size();
        for (const Prepared& p : obstacles)
            if (p.overlaps(area)) soup.add(p, false), solids.push_back(&p);

        Heightfield hf(rcAllocHeightfield());
        if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
            return fail(tx, tz, "heightfield");
        // The default merge threshold of one voxel keeps low props obstacles instead of steps.
        if (!rcRasterizeTriangles(&ctx, soup.verts.data(), static_cast<int>(soup.verts.size() / 3),
                                  soup.tris.data(), soup.areas.data(), static_cast<int>(soup.areas.size()), *hf))
            return fail(tx, tz, "rasterization");
        // A floor's fill stops a voxel short of its top, so the top stays walkable.
        for (size_t i = 0; i < solids.size(); ++i)
            if (solids[i]->solid) fillSolid(ctx, *hf, *solids[i], i < floorSolids ? kCellHeight : 0.0f);
        // The filters have to see the filled boxes, or the space inside a wall would count as
        // headroom. The first clears spans beside drops deeper than the climb, the second those
        // with less than 18 free voxels above.
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

        CompactHeightfield chf(rcAllocCompactHeightfield());
        if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
            return fail(tx, tz, "compact heightfield");
        hf.reset();
        // Pulls the walkable area back by the agent's radius, so that a path can be followed by
        // the agent's centre. It must precede the distance field, which the regions are grown
        // from.
        if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail(tx, tz, "erosion");
        if (!rcBuildDistanceField(&ctx, *chf)) return fail(tx, tz, "distance field");
        // The border size keeps the extra voxels out of the regions, so polygons end at the tile's
        // edge and meet those of the next tile.
        if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
            return fail(tx, tz, "regions");

        ContourSet cset(rcAllocContourSet());
        if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
            return fail(tx, tz, "contours");
        // Erosion or the region limits may leave nothing to outline; the tile is then empty, not
        // failed.
        if (cset->nconts == 0) return;
        PolyMesh pmesh(rcAllocPolyMesh());
        if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return fail(tx, tz, "polygons");
        PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
        if (!dmesh ||
            !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
            return fail(tx, tz, "detail mesh");
        if (pmesh->npolys == 0) return;
        // The polygon number must fit the bits that build left for it, and vertex indices are 16
        // bits with 0xffff reserved.
        if (pmesh->npolys > maxPolysPerTile || pmesh->nverts >= 0xffff) return fail(tx, tz, "too many polygons");

        for (int i = 0; i < pmesh->npolys; ++i)
            pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

        dtNavMeshCreateParams params{};
        params.verts = pmesh->verts;
        params.vertCount = pmesh->nverts;
        params.polys = pmesh->polys;
        params.polyAreas = pmesh->areas;
        params.polyFlags = pmesh->flags;
        params.polyCount = pmesh->npolys;
        params.nvp = pmesh->nvp;
        params.detailMeshes = dmesh->meshes;
        params.detailVerts = dmesh->verts;
        params.detailVertsCount = dmesh->nverts;
        params.detailTris = dmesh->tris;
        params.detailTriCount = dmesh->ntris;
        params.walkableHeight = kAgentHeight;
        params.walkableRadius = kAgentRadius;
        // The climb as rounded to voxels. Detour uses it when it links the edges of neighbouring
        // tiles at different heights.
        params.walkableClimb = kWalkableClimb * kCellHeight;
        params.tileX = tx;
        params.tileY = tz;
        params.tileLayer = 0;
        // Recast has already taken the border off these bounds, so they describe the tile itself,
        // unlike cfg.bmin and cfg.bmax.
        std::copy_n(pmesh->bmin, 3, params.bmin);
        std::copy_n(pmesh->bmax, 3, params.bmax);
        params.cs = cfg.cs;
        params.ch = cfg.ch;
        params.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) return fail(tx, tz, "tile data");
        // On success the mesh owns data and links the tile to the neighbours already present. On
        // failure ownership stays here, hence the dtFree.
        if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return fail(tx, tz, "tile insertion");
        }
    }

    void fail(int tx, int tz, std::string_view stage) {
        Log::error(fmt::format("Navigation build: tile ({}, {}) failed at {}", tx, tz, stage));
    }

    // The polygon nearest to p within Euclidean distance reach.
    std::optional<Nearest> nearest(glm::vec3 p, float reach) const {
        // Written as a negated comparison so that a NaN reach is rejected along with negative
        // ones.
        if (!mesh || !finite(p) || !(reach >= 0.0f)) return std::nullopt;
        // Clip the search box to the mesh so an endless reach stays a finite query.
        const glm::vec3 lo = glm::max(p - reach, grid.min);
        const glm::vec3 hi = glm::min(p + reach, grid.max);
        // The search box misses the mesh's grid altogether.
        if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) return std::nullopt;
        const glm::vec3 center = (lo + hi) * 0.5f;
        // The padding keeps the box from being flat, for instance at a reach of zero.
        const glm::vec3 half = (hi - lo) * 0.5f + 1e-3f;
        NearestPoly collect(*query, p);
        query->queryPolygons(&center.x, &half.x, &filter, &collect);
        // The box's corners stick out of the sphere: with reach 1, a polygon at offset (0.9, 0,
        // 0.9) is found but lies 1.27 away.
        if (!collect.ref || collect.distance > reach) return std::nullopt;
        return Nearest{collect.ref, collect.position, collect.distance};
    }
};

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
NavMesh::~NavMesh() = default;

void NavMesh::clear() {
    // The query goes first, as it points to the mesh. With the mesh gone, later queries find
    // nothing.
    impl_->query.reset();
    impl_->mesh.reset();
    impl_->setInput({});
    impl_->tilesX = impl_->tilesZ = 0;
}

bool NavMesh::build(const NavBuildInput& input) {
    // Starting from an empty state means the failures below leave no mesh behind.
    clear();
    Impl& m = *impl_;
    size_t dropped = 0;
    m.setInput({cleaned(input.walkable, dropped), cleaned(input.obstacles, dropped)});
    if (dropped > 0) Log::warning(fmt::format("Navigation build: skipped {} malformed shapes", dropped));
    if (m.floors.empty()) {
        Log::warning("Navigation build: nothing walkable");
        m.setInput({});
        return false;
    }

    Bounds floors = m.floors.front().bounds;
    for (const Prepared& p : m.floors) {
        floors.min = glm::min(floors.min, p.bounds.min);
        floors.max = glm::max(floors.max, p.bounds.max);
    }
    // Floors from y -0.5 to 0 need ceil(0.5 / 0.1) + 1 = 6 rows, so the grid starts at 0 - 0.6 +
    // 0.01 = -0.59. The top at 0 falls into the sixth row, which ends at 0.01.
    m.grid = floors;
    // Voxel rows are placed so that the highest floor's top ends just under a row's top: the mesh
    // then lies 0.01 above that floor instead of up to a voxel.
    m.grid.min.y = floors.max.y - (std::ceil((floors.max.y - floors.min.y) / kCellHeight) + 1.0f) * kCellHeight + 0.01f;
    // Anything higher than two agents above the highest floor cannot matter to walking.
    m.grid.max.y = floors.max.y + 2.0f * kAgentHeight;
    // A floor 20 units wide gives 20 / 6.4 = 3.125, so 4 tiles, and the grid grows to 25.6 units.
    // The minimum of one covers floors without width.
    m.tilesX = std::max(1, static_cast<int>(std::ceil((floors.max.x - floors.min.x) / kTileSize)));
    m.tilesZ = std::max(1, static_cast<int>(std::ceil((floors.max.z - floors.min.z) / kTileSize)));
    m.grid.max.x = floors.min.x + m.tilesX * kTileSize;
    m.grid.max.z = floors.min.z + m.tilesZ * kTileSize;
    // Multiplied in 64 bits, since the product of two large counts could overflow an int.
    if (static_cast<long long>(m.tilesX) * m.tilesZ > kMaxTiles) {
        Log::error(fmt::format("Navigation build: {} x {} tiles is more than {}", m.tilesX, m.tilesZ, kMaxTiles));
        clear();
        return false;
    }

    // 12 tiles round up to 16 and take 4 bits, which leaves 18 bits or 262144 polygons per tile.
    // The total stays at 22 because Detour's 32-bit references need the other 10 bits to tell
    // reused tiles apart.
    const int tileBits = dtIlog2(dtNextPow2(static_cast<unsigned>(m.tilesX * m.tilesZ)));
    m.maxPolysPerTile = 1 << (22 - tileBits);
    dtNavMeshParams params{};
    params.orig[0] = m.grid.min.x, params.orig[1] = m.grid.min.y, params.orig[2] = m.grid.min.z;
    params.tileWidth = params.tileHeight = kTileSize;
    params.maxTiles = m.tilesX * m.tilesZ;
    params.maxPolys = m.maxPolysPerTile;
    m.mesh.reset(dtAllocNavMesh());
    m.query.reset(dtAllocNavMeshQuery());
    if (!m.mesh || !m.query || dtStatusFailed(m.mesh->init(&params)) ||
        dtStatusFailed(m.query->init(m.mesh.get(), kMaxSearchNodes))) {
        Log::error("Navigation build: cannot set up the mesh");
        clear();
        return false;
    }

    // A tile that fails is logged and left empty; the build still counts as done.
    for (int tz = 0; tz < m.tilesZ; ++tz)
        for (int tx = 0; tx < m.tilesX; ++tx) m.buildTile(tx, tz);
    return true;
}

int NavMesh::rebuild(const NavBuildInput& input) {
    Impl& m = *impl_;
    size_t dropped = 0;
    NavBuildInput next{cleaned(input.walkable, dropped), cleaned(input.obstacles, dropped)};
    // The grid's origin, size and tile count come from the floors, so a changed floor invalidates
    // all tiles. build cleans the input again and logs the dropped shapes itself, which is why the
    // warning below comes after this return.
    if (!m.mesh || next.walkable != m.input.walkable)
        return build(input) ? m.tilesX * m.tilesZ : 0;
    if (dropped > 0) Log::warning(fmt::format("Navigation build: skipped {} malformed shapes", dropped));

    // Boxes found in just one of the two lists. A moved obstacle appears twice, at its old and its
    // new place, so the tiles around both are rebuilt.
    std::vector<NavBox> changed;
    std::set_symmetric_difference(m.input.obstacles.begin(), m.input.obstacles.end(), next.obstacles.begin(),
                                  next.obstacles.end(), std::back_inserter(changed));
    // Has to follow the comparison, which reads the old obstacles, and precede buildTile, which
    // reads the new ones.
    m.setInput(std::move(next));

    // Every tile whose bordered area a changed box reaches, in a fixed order.
    std::set<std::pair<int, int>> tiles;
    for (const NavBox& b : changed) {
        glm::vec3 lo, hi;
        b.bounds(lo, hi);
        // With the origin at 0, a box starting at x = 6.9 gives floor((6.9 - 0.6) / 6.4) = 0: it
        // lies in tile 1 but reaches into the border of tile 0, which must be rebuilt too.
        const auto first = [](float v, float origin) {
            return static_cast<int>(std::floor((v - kBorder - origin) / kTileSize));
        };
        const auto last = [](float v, float origin) {
            return static_cast<int>(std::floor((v + kBorder - origin) / kTileSize));
        };
        // A box beyond the grid gives a range whose start exceeds its end, and so no tiles.
        const int x0 = std::max(0, first(lo.x, m.grid.min.x)), x1 = std::min(m.tilesX - 1, last(hi.x, m.grid.min.x));
        const int z0 = std::max(0, first(lo.z, m.grid.min.z)), z1 = std::min(m.tilesZ - 1, last(hi.z, m.grid.min.z));
        for (int tz = z0; tz <= z1; ++tz)
            for (int tx = x0; tx <= x1; ++tx) tiles.emplace(tz, tx);
    }
    // The set removes tiles reached by several boxes and runs row by row, as build does.
    for (const auto& [tz, tx] : tiles) m.buildTile(tx, tz);
    return static_cast<int>(tiles.size());
}

bool NavMesh::empty() const { return tileCount() == 0; }

glm::ivec2 NavMesh::tileGrid() const { return {impl_->tilesX, impl_->tilesZ}; }

glm::vec3 NavMesh::origin() const { return impl_->grid.min; }

int NavMesh::tileCount() const {
    const dtNavMesh* mesh = impl_->mesh.get();
    if (!mesh) return 0;
    int count = 0;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        // Slots without a tile have a null header.
        if (tile && tile->header && tile->header->polyCount > 0) ++count;
    }
    return count;
}

void NavMesh::forEachPolygon(const std::function<void(std::span<const glm::vec3>)>& fn) const {
    const dtNavMesh* mesh = impl_->mesh.get();
    if (!mesh) return;
    // One buffer serves all polygons, so the span passed to fn holds its outline only during that
    // call.
    std::array<glm::vec3, DT_VERTS_PER_POLYGON> outline;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* at = &tile->verts[poly.verts[v] * 3];
                outline[v] = {at[0], at[1], at[2]};
            }
            fn(std::span<const glm::vec3>(outline.data(), poly.vertCount));
        }
    }
}

std::optional<NavHit> NavMesh::samplePosition(glm::vec3 p, float maxDistance) const {
    const auto hit = impl_->nearest(p, maxDistance);
    if (!hit) return std::nullopt;
    return NavHit{hit->position, hit->distance};
}

bool NavMesh::calculatePath(glm::vec3 from, glm::vec3 to, NavPath& path) const {
    ++pathQueries_;
    // Cleared before anything can fail, so a false return leaves the path Invalid and without
    // corners.
    path.clear();
    Impl& m = *impl_;
    const auto start = m.nearest(from, kEndpointReach);
    const auto goal = m.nearest(to, kEndpointReach);
    if (!start || !goal) return false;

    int count = 0;
    const dtStatus found = m.query->findPath(start->ref, goal->ref, &start->position.x, &goal->position.x,
                                             &m.filter, m.polyPath.data(), &count,
                                             static_cast<int>(m.polyPath.size()));
    if (dtStatusFailed(found) || count == 0) return false;
    // Detour reports success even when the goal cannot be reached; the list then ends at the
    // polygon it got nearest with, which differs from the goal's.
    const bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || m.polyPath[count - 1] != goal->ref;
    glm::vec3 end = goal->position;
    // The walk has to end on the last polygon reached, so the goal is replaced by that polygon's
    // closest point to it.
    if (partial) m.query->closestPointOnPoly(m.polyPath[count - 1], &goal->position.x, &end.x, nullptr);

    // A straight path has at most one corner per polygon crossed, plus both ends.
    std::vector<glm::vec3> corners(static_cast<size_t>(count) + 2);
    int cornerCount = 0;
    const dtStatus straight =
        m.query->findStraightPath(&start->position.x, &end.x, m.polyPath.data(), count, &corners[0].x, nullptr,
                                  nullptr, &cornerCount, static_cast<int>(corners.size()), 0);
    if (dtStatusFailed(straight) || cornerCount == 0) return false;
    // The vector was sized for the worst case; drop the unused tail before handing it over.
    corners.resize(static_cast<size_t>(cornerCount));
    path.corners_ = std::move(corners);
    path.status_ = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return true;
}

} // namespace eng
