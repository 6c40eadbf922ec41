/*
 * Runs the shared detection checks on hits found in the x-y plane. In Simple mode they come from
 * the generator's 2D hit event; otherwise GenerateOwnRaycasts casts one ray per stored vertex
 * after a calculation and ends the check itself. CheckThatItIsObject receives both kinds and asks
 * TranslucentChecking for a glass sample.
 */
#include "game/fov/ObjectDetector2D.h"

#include <glm/geometric.hpp>

#include "engine/scene/Object.h"
#include "game/fov/MainFOVGenerator2D.h"
#include "game/fov/TranslucentObject.h"

namespace game {

namespace {
// Drops z, so a depth difference between view point and vertex does not lengthen the ray: (3, 4,
// 7) has length 5.
float planeLength(const glm::vec3& v) { return glm::length(glm::vec2(v.x, v.y)); }
} // namespace

void ObjectDetector2D::EventsSubscription() {
    ObjectDetectorBase::EventsSubscription();
    if (ThisDetectorType() != DetectorType::Simple) return;
    if (auto* gen = dynamic_cast<MainFOVGenerator2D*>(parentGenerator.get()))
        gen->RaycastHitEvent2D.add(this, &ObjectDetector2D::OnGeneratorHit);
}

// Removes the handler whatever the current type is, since the type has already changed when a
// switch calls this.
void ObjectDetector2D::ChildEventsUnsubscribe() {
    if (auto* gen = dynamic_cast<MainFOVGenerator2D*>(parentGenerator.get()))
        gen->RaycastHitEvent2D.remove(this, &ObjectDetector2D::OnGeneratorHit);
}

void ObjectDetector2D::OnGeneratorHit(int rayNum, const ConeHit& hit, bool isAdditional) {
    CheckThatItIsObject(rayNum, hit, isAdditional);
}

void ObjectDetector2D::GenerateOwnRaycasts() {
    MainFOVGeneratorBase* gen = parentGenerator.get();
    if (!readyForDetection || !gen) return;
    unionMask = maskObjects | gen->MaskWall();
    const auto& points = gen->MainViewPoints();
    CalculateDeathZone(static_cast<int>(points.size()));
    ResetVariables();
    const glm::vec3 origin = gen->ViewPoint().position();
    for (int i = currentDeathZone; i <= maxRaysCount - 1 - currentDeathZone; ++i) {
        const glm::vec3 toVertex = points[static_cast<size_t>(i)].Point() - origin;
        // The ray ends at its own vertex, so a target beyond the contour is not reported and no
        // distance test is needed afterwards.
        if (auto hit = ConeRaycast2D(origin, toVertex, planeLength(toVertex), unionMask))
            CheckThatItIsObject(i, *hit, false);
    }
    EndOfCheck();
}

void ObjectDetector2D::TranslucentChecking(DetectedObject& entry, const glm::vec3& hitPoint, bool isAdditional) {
    MainFOVGeneratorBase* gen = parentGenerator.get();
    if (!gen || !gen->IsFindGlassOnFrame() || IgnoreTranslucent) return;
    const glm::vec3 origin = gen->ViewPoint().position();
    // unionMask depends on the mode: walls alone in Simple mode, walls and maskObjects otherwise.
    // The translucent layers are added so that glass in front of the target can be the first hit.
    const auto hit = ConeRaycast2D(origin, hitPoint - origin, gen->ViewingDistance(), gen->MaskTranslucent() | unionMask);
    const TranslucentObject* glass = nullptr;
    if (hit && hit->object && gen->CheckTranslucencyByTag(*hit->object))
        glass = hit->object->getComponent<TranslucentObject>();
    if (glass)
        entry.AddTranslucentRate(glass->DetectionRate());
    else if (!isAdditional)
        entry.AddTranslucentRate(1.0f);
}

} // namespace game
