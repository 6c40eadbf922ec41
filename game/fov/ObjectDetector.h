#pragma once
// The 3D detector: in SeparateLayers mode it casts its own rays from the view point to the cone's
// vertices (plus the extra ray levels), in Simple mode it takes the 3D generator's ray hits; glass
// between it and a target gives a translucency sample.
#include "game/fov/ObjectDetectorBase.h"

namespace game {

class ObjectDetector : public ObjectDetectorBase {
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
    void CreateAdditionalRaycasts(int rayNum, const glm::vec3& vertex);
};

} // namespace game
