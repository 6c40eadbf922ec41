#pragma once
// The 3D detector: in SeparateLayers mode it casts its own rays from the view point to the cone's
// vertices (plus the extra ray levels), in Simple mode it takes the 3D generator's ray hits; glass
// between it and a target gives a translucency sample.
#include <optional>
#include <vector>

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

    // The rays to the vertices of one check, cast as one fan; kept from frame to frame.
    std::vector<glm::vec3> vertexDirections;
    std::vector<float> vertexDistances;
    std::vector<std::optional<ConeHit>> vertexHits;
    std::vector<eng::RayHit> vertexStoreHits;
};

} // namespace game
