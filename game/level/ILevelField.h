#pragma once
// The mission field as the floor objects see it: the units' hub, plus the two reports only floor
// objects make, a broken prop and the end of the exit elevator's ride. The mission field (a higher
// folder) implements it; the objects find it among their parents or are handed it at set-up.
#include "game/units/ISpyField.h"

namespace game {

class ILevelField : public ISpyField {
public:
    // A prop broke: the navigation mesh is rebuilt on the field's timer.
    virtual void OnBreakElement() {}
    // The exit elevator's ride is over.
    virtual void OnFloorComplete() {}

    // Combat's breaking of props goes to the floor's breakable props.
    void PushBreakByRaycastResult(glm::vec3 dir, std::vector<eng::RaycastHit> hits, float delay) override;
    void PushBreakSphere(glm::vec3 center, float radius, bool breakAlways, float delay) override;
};

} // namespace game
