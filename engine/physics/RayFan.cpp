// Fans of rays from one origin: flat rays are walked side by side in packets, each entry of a cell
// tested against the whole packet at once. A lane may test entries of its neighbours' cells as well;
// that never changes its answer, since any hit on a lane's ray before its walk stopped lies in a
// cell the lane visited itself, and ties go by id all the same.
#include <cfloat>
#include <cstring>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayWalk.h"

namespace eng {

namespace {

// Up to sixteen flat rays of the fan, gathered for one walk; lanes past the count repeat the first.
struct FanPacket {
    static constexpr int kMax = 16;
    float dx[kMax], dy[kMax], dz[kMax];
    size_t index[kMax];                // of each ray in the fan
    phys::Grid::WalkStart start[kMax];  // when the rays do not share their start
    int count = 0;

    void padTo(int width, bool ownStarts) {
        for (int l = count; l < width; ++l) {
            dx[l] = dx[0];
            dy[l] = dy[0];
            dz[l] = dz[0];
            if (ownStarts) start[l] = start[0];
        }
    }
};

// Ids are compared as signed lanes: the top bit flipped keeps their unsigned order.
constexpr uint32_t kOrderBias = 0x80000000u;
ColliderId unbiased(int32_t id) { return ColliderId(uint32_t(id) ^ kOrderBias); }
int32_t biased(ColliderId id) { return int32_t(id ^ kOrderBias); }

} // namespace

#define FAN_WIDTH 4
#define FAN_NAMESPACE fan4
#include "engine/physics/FanWalk.inc"
#undef FAN_NAMESPACE
#undef FAN_WIDTH

// The wider packets, for the vector units of newer x86 processors, chosen when the program starts.
#if defined(__x86_64__)
#define SPY_WIDE_FANS 1
#pragma GCC push_options
#pragma GCC target("avx2")
#define FAN_WIDTH 8
#define FAN_NAMESPACE fan8
#include "engine/physics/FanWalk.inc"
#undef FAN_NAMESPACE
#undef FAN_WIDTH
#pragma GCC pop_options
#pragma GCC push_options
#pragma GCC target("avx512f,avx512dq")
#define FAN_WIDTH 16
#define FAN_NAMESPACE fan16
#include "engine/physics/FanWalk.inc"
#undef FAN_NAMESPACE
#undef FAN_WIDTH
#pragma GCC pop_options
#endif

int PhysicsWorld::widestFanLanes() {
#if SPY_WIDE_FANS
    static const int width = [] {
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq")) return 16;
        return __builtin_cpu_supports("avx2") ? 8 : 4;
    }();
    return width;
#else
    return 4;
#endif
}

void PhysicsWorld::raycastFan(const glm::vec3& origin, std::span<const glm::vec3> directions, float maxDistance,
                              LayerMask mask, std::vector<RayHit>& out) const {
    out.resize(directions.size());
    const bool valid = phys::validReach(origin, maxDistance);
    if (valid) ensureGrids();
    const uint32_t bits = uint32_t(mask);
    // Shapes beside the grid are for the one-ray walk.
    const bool packets = valid && overflow3_.empty() && grid3_.valid();
    phys::Grid::SharedStart sharedStart;
    const phys::Grid::SharedStart* shared =
        packets && grid3_.sharedStart(origin, maxDistance, sharedStart) ? &sharedStart : nullptr;
    const int width = fanLanes_;
    FanPacket p;
    const auto walk = [&] {
        p.padTo(width, !shared);
        switch (width) {
#if SPY_WIDE_FANS
        case 16: fan16::walkPacket(grid3_, prims_.data(), origin, p, shared, bits, maxDistance, out.data()); break;
        case 8: fan8::walkPacket(grid3_, prims_.data(), origin, p, shared, bits, maxDistance, out.data()); break;
#endif
        default: fan4::walkPacket(grid3_, prims_.data(), origin, p, shared, bits, maxDistance, out.data());
        }
        p.count = 0;
    };
    for (size_t i = 0; i < directions.size(); ++i) {
        glm::vec3 d;
        if (!valid || !phys::unitDirection(directions[i], d)) {
            out[i] = RayHit{};
            continue;
        }
        // Flat as the one-ray walk tells it: a zero y, with x and z moving.
        const bool flat = std::fabs(d.y) < FLT_MIN && std::fabs(d.x) >= FLT_MIN && std::fabs(d.z) >= FLT_MIN;
        if (!flat || !packets) {
            out[i] = RayHit{};
            closestRay(origin, directions[i], maxDistance, mask, false, out[i]);
            continue;
        }
        if (!shared) {
            const phys::Ray ray(origin, d);
            if (!grid3_.startWalk<2>(ray.o, ray.d, ray.inv, maxDistance, p.start[p.count])) {
                out[i] = RayHit{};
                continue;
            }
        }
        p.dx[p.count] = d.x;
        p.dy[p.count] = d.y;
        p.dz[p.count] = d.z;
        p.index[p.count] = i;
        if (++p.count == width) walk();
    }
    if (p.count > 0) walk();
}

} // namespace eng
