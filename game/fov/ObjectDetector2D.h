#pragma once
// The 2D detector: the same checks as the 3D one with rays in the x-y plane and no extra levels; a
// target's hit point lies at depth 0.
#include "game/fov/ObjectDetectorBase.h"

namespace game {

class ObjectDetector2D : public ObjectDetectorBase {
public:
    template <class V>
    void describe(V& v) {
        ObjectDetectorBase::describe(v);
    }

protected:
    void ChildEventsUnsubscribe() override;
    void GenerateOwnRaycasts() override;
    void TranslucentChecking(DetectedObject& entry, const glm::vec3& hitPoint, bool isAdditional) override;
    void EventsSubscription() override;

private:
    void OnGeneratorHit(int rayNum, const ConeHit& hit, bool isAdditional);
};

} // namespace game
