/*
 * Feeds ray hits to the checks in ObjectDetectorBase, from one of two sources. In Simple mode the
 * generator's hit event delivers them between the start and end events of a calculation. Otherwise
 * the end of a calculation leads to GenerateOwnRaycasts, which resets the check, casts to the
 * stored vertices and closes with EndOfCheck. Both paths meet in CheckThatItIsObject, which calls
 * back into TranslucentChecking for the glass sample.
 */
#include "game/fov/ObjectDetector.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/scene/Object.h"
#include "game/fov/MainFOVGenerator.h"
#include "game/fov/TranslucentObject.h"


namespace game {


void ObjectDetector::EventsSubscription() {
    ObjectDetectorBase::EventsSubscription();
    if (ThisDetectorType() != DetectorType::Simple) return;
    if (auto* gen = dynamic_cast<MainFOVGenerator*>(parentGenerator.get()))
        gen->RaycastHitEvent.add(this, &ObjectDetector::OnGeneratorHit);
}

// Does not look at the detector type: SetThisDetectorType has already stored the new type when it
// calls this, so a test would miss the old subscription.
void ObjectDetector::ChildEventsUnsubscribe() {
    if (auto* gen = dynamic_cast<MainFOVGenerator*>(parentGenerator.get()))
        gen->RaycastHitEvent.remove(this, &ObjectDetector::OnGeneratorHit);
}

void ObjectDetector::OnGeneratorHit(int rayNum, const ConeHit& hit, bool isAdditional) {
    CheckThatItIsObject(rayNum, hit, isAdditional);
}

void ObjectDetector::GenerateOwnRaycasts() {
    MainFOVGeneratorBase* gen = parentGenerator.get();
    if (!readyForDetection || !gen) return;
    unionMask = maskObjects | gen->MaskWall();
    const auto& points = gen->MainViewPoints();
    // Sets maxRaysCount and currentDeathZone, which bound the loops below. With 100 vertices and a
    // deadZone of 10 the indices run from 5 to 94; with no vertices the loops do nothing, and
    // EndOfCheck then reports every earlier target as gone.
    CalculateDeathZone(static_cast<int>(points.size()));
    ResetVariables();
    const glm::vec3 origin = gen->ViewPoint().position();
    // One fan to all the vertices, as far as the farthest: a hit beyond a ray's own vertex is no
    // hit for it, which is what a ray reaching just its vertex finds.
    const int first = currentDeathZone, last = maxRaysCount - 1 - currentDeathZone;
    vertexDirections.clear();
    vertexDistances.clear();
    float reach = 0.0f;
    for (int i = first; i <= last; ++i) {
        const glm::vec3 toVertex = points[static_cast<size_t>(i)].Point() - origin;
        vertexDirections.push_back(toVertex);
        vertexDistances.push_back(glm::length(toVertex));
        reach = std::max(reach, vertexDistances.back());
    }
    ConeFan(origin, vertexDirections, reach, unionMask, vertexHits, vertexStoreHits);
    for (int i = first; i <= last; ++i) {
        // The fan's results start at 0 while vertex indices start at the dead zone, so the two
        // must be shifted against each other.
        const size_t k = static_cast<size_t>(i - first);
        const std::optional<ConeHit>& hit = vertexHits[k];
        if (hit && hit->distance <= vertexDistances[k]) CheckThatItIsObject(i, *hit, false);
        CreateAdditionalRaycasts(i, points[static_cast<size_t>(i)].Point());
    }
    EndOfCheck();
}

void ObjectDetector::CreateAdditionalRaycasts(int rayNum, const glm::vec3& vertex) {
    if (additionalRaycastLevels.empty()) return;
    MainFOVGeneratorBase& gen = *parentGenerator;
    const eng::Transform& vp = gen.ViewPoint();
    const glm::vec3 viewPosition = vp.position();
    const glm::vec3 up = vp.up();
    const float distance = gen.ViewingDistance();
    for (const AdditionalRaycast& level : additionalRaycastLevels) {
        const glm::vec3 lift = up * level.ChangedLevel;
        const glm::vec3 origin = level.AlsoChangeViewPoint ? viewPosition + lift : viewPosition;
        // With the origin kept, the lift shrinks with the vertex distance so that the tilt stays
        // the same: a level of 2 at viewing distance 10 becomes 1 for a vertex at 5. With the
        // origin moved too, the whole ray is shifted in parallel.
        const glm::vec3 aim = level.AlsoChangeViewPoint ? vertex + lift
                                                        : vertex + lift * (glm::length(vertex - origin) / distance);
        const glm::vec3 direction = aim - origin;
        const auto hit = ConeRaycast(origin, direction, distance, gen.MaskUnion() | maskObjects);
        if (!hit) continue;
        const TranslucentObject* glass = hit->object ? hit->object->getComponent<TranslucentObject>() : nullptr;
        if (glass) {
            const float d = glm::length(hit->point - viewPosition);
            const float reach = d + glass->TranslucentRate() * (distance - d);
            // The second cast uses unionMask, which GenerateOwnRaycasts has set for this check,
            // and the reach that the glass leaves.
            if (auto behind = ConeRaycast(origin, direction, reach, unionMask)) CheckThatItIsObject(rayNum, *behind, true);
        } else {
            CheckThatItIsObject(rayNum, *hit, true);
        }
    }
}

void ObjectDetector::TranslucentChecking(DetectedObject& entry, const glm::vec3& hitPoint, bool isAdditional) {
    MainFOVGeneratorBase* gen = parentGenerator.get();
    // Without glass on the frame no sample is taken; the rate stays 0 and the detection speed is
    // not scaled.
    if (!gen || !gen->IsFindGlassOnFrame() || IgnoreTranslucent) return;
    const glm::vec3 origin = gen->ViewPoint().position();
    const auto hit = ConeRaycast(origin, hitPoint - origin, gen->ViewingDistance(), gen->MaskUnion() | maskObjects);
    const TranslucentObject* glass = nullptr;
    if (hit && hit->object && gen->CheckTranslucencyByTag(*hit->object))
        glass = hit->object->getComponent<TranslucentObject>();
    if (glass)
        entry.AddTranslucentRate(glass->DetectionRate());
    else if (!isAdditional)
        entry.AddTranslucentRate(1.0f);
}

} // namespace game
