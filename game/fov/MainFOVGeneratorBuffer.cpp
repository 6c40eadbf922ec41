// The cone's vertex buffer: appending main and edge vertices with their overflow guards, replacing a
// vertex, and the four filters that clean the contour before it is drawn.
#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Object.h"
#include "game/fov/MainFOVGeneratorBase.h"

namespace game {

// StorePoint writes at rayCount + 1, so that index has to lie inside the buffer. With 100 slots
// the last accepted call has rayCount 98 and fills slot 99.
void MainFOVGeneratorBase::AddFOVPoint(const glm::vec3& worldPoint) {
    if (static_cast<size_t>(rayCount) + 1 >= fieldOfViewPoints.size()) {
        eng::Log::warning(eng::format("The view cone's vertex buffer is full and a ray vertex was dropped "
                                      "(rays count: {0}). Raise rayNumberReserveFactor. {1}",
                                      rayCount, object().name()));
        return;
    }
    StorePoint(worldPoint);
}

void MainFOVGeneratorBase::AddFOVPointAdditional(const glm::vec3& worldPoint) {
    // Keeps room for the main rays still to come.
    const float room = static_cast<float>(mainRaycastCount) - static_cast<float>(dynamicRaysCount) +
                       static_cast<float>(fieldOfViewPoints.size());
    // Summed in float, so a negative difference cannot wrap as it would in size_t. With 200 slots,
    // mainRaycastCount 100 and dynamicRaysCount 120 the room is 180, and edge vertices are taken
    // up to rayCount 177, while AddFOVPoint goes on to 198.
    if (!(room > static_cast<float>(rayCount + 2))) {
        eng::Log::warning(eng::format("The view cone's vertex buffer is full and an edge vertex was dropped "
                                      "(rays count: {0}). Raise rayNumberReserveFactor. {1}",
                                      rayCount, object().name()));
        return;
    }
    StorePoint(worldPoint);
}

// Does no bounds check of its own; both callers must have made sure that slot rayCount + 1 exists.
void MainFOVGeneratorBase::StorePoint(const glm::vec3& worldPoint) {
    const glm::mat4& m = worldToView;  // affine: the last row is (0, 0, 0, 1)
    const glm::vec3 local(m[0][0] * worldPoint.x + m[1][0] * worldPoint.y + m[2][0] * worldPoint.z + m[3][0],
                          m[0][1] * worldPoint.x + m[1][1] * worldPoint.y + m[2][1] * worldPoint.z + m[3][1],
                          m[0][2] * worldPoint.x + m[1][2] * worldPoint.y + m[2][2] * worldPoint.z + m[3][2]);
    // rayCount is the index of the last stored vertex, so the new point is compared with its
    // predecessor, and the first one with slot 0. A skipped point gets no mainViewPoints entry
    // either, which keeps one entry per stored index.
    const glm::vec3 step = local - fieldOfViewPoints[rayCount];
    if (glm::dot(step, step) <= minDistanceBetweenPoints * minDistanceBetweenPoints) return;
    ++rayCount;
    fieldOfViewPoints[rayCount] = local;
    mainViewPoints.emplace_back(worldPoint, rayCount);
}

// The slot is overwritten, never removed, so later indices and rayCount stay as they are. A
// negative replaceNum zeroes the slot. In both cases the vertex loses its mainViewPoints entry, so
// detectors no longer aim at it.
void MainFOVGeneratorBase::ReplaceOrClearPoint(int deletedPointNum, int replaceNum) {
    const int length = static_cast<int>(fieldOfViewPoints.size());
    if (deletedPointNum < 0 || deletedPointNum >= length || replaceNum >= length) return;
    fieldOfViewPoints[deletedPointNum] = replaceNum < 0 ? glm::vec3(0.0f) : fieldOfViewPoints[replaceNum];
    // Entries are appended with rising vertex indices, one per index.
    auto it = std::lower_bound(mainViewPoints.begin(), mainViewPoints.end(), deletedPointNum,
                               [](const MainViewPoint& p, int num) { return p.RayNum() < num; });
    if (it != mainViewPoints.end() && it->RayNum() == deletedPointNum) mainViewPoints.erase(it);
}

void MainFOVGeneratorBase::FilterDeleteSingleSpikes() {
    if (disableFilterSingleSpikes) return;
    const float f = filterSpikes1;
    for (int i = 3; i <= rayCount; ++i) {
        const glm::vec3 a = fieldOfViewPoints[i - 3];
        const glm::vec3 b = fieldOfViewPoints[i - 2];
        const glm::vec3 c = fieldOfViewPoints[i - 1];
        if (!(PlaneDistance(c, b) > f && PlaneDistance(a, b) > f)) continue;
        const float bd = ApexDistance(b), cd = ApexDistance(c), ad = ApexDistance(a);
        // The middle vertex b goes when it stands out from, or falls short of, both neighbours.
        // With f = 0.5 and apex distances 4, 9 and 4.2, 9 exceeds both 4.7 and 4.5, so b takes the
        // place of c.
        if ((bd > cd + f && bd > ad + f) || (bd < cd - f && bd < ad - f)) ReplaceOrClearPoint(i - 2, i - 1);
    }
}

void MainFOVGeneratorBase::FilterClearUnnecessaryTriangles() {
    std::fill(fieldOfViewPoints.begin() + std::min<size_t>(rayCount + 1, fieldOfViewPoints.size()),
              fieldOfViewPoints.end(), glm::vec3(0.0f));
}

void MainFOVGeneratorBase::FilterZeroVectors() {
    const int last = std::min(rayCount, static_cast<int>(fieldOfViewPoints.size()) - 1);
    // Rising order lets a run of zeros fill up from the last good vertex: if 6 and 7 are zero, 6
    // takes 5 and 7 then takes the repaired 6.
    for (int k = 1; k <= last; ++k)
        if (eng::equal(fieldOfViewPoints[k], glm::vec3(0.0f))) ReplaceOrClearPoint(k, k - 1);
}

void MainFOVGeneratorBase::FilterDeleteEdgeSpikes() {
    // The minimum of ten vertices also guarantees that slots 1 to 3 and the last pair exist.
    if (disableFilterEdgeSpikes || rayCount < 10) return;
    const float f = filterSpikes1;
    auto& v = fieldOfViewPoints;
    if (PlaneDistance(v[1], v[3]) > f && PlaneDistance(v[1], v[2]) < minDistanceBetweenPoints &&
        ApexDistance(v[1]) - ApexDistance(v[3]) > f) {
        ReplaceOrClearPoint(1, 3);
        ReplaceOrClearPoint(2, 3);
    }
    // Equal vertices at the end are zeroed from the back until one of them is left, so that k
    // names the last distinct vertex for the spike test below.
    int k = rayCount;
    while (k > 1 && eng::equal(v[k], v[k - 1])) {
        ReplaceOrClearPoint(k, -1);
        --k;
    }
    if (PlaneDistance(v[k], v[k - 1]) > f && ApexDistance(v[k]) - ApexDistance(v[k - 1]) > f)
        ReplaceOrClearPoint(k, -1);
}

} // namespace game
