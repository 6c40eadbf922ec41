#pragma once
// The 2D view cone: a fan in the x-y plane about the depth axis, cast with 2D physics rays, facing
// the view point's right (or its mirror when flipped). Vertices lie at depth 0; distances count x
// and y only. Each main ray that ends on a hit is reported through RaycastHitEvent2D.
#include "game/fov/MainFOVGeneratorBase.h"

namespace game {

class MainFOVGenerator2D : public MainFOVGeneratorBase {
public:
    eng::Event<int, const ConeHit&, bool> RaycastHitEvent2D;

    void CalculateFieldOfView() override;

    template <class V>
    void describe(V& v) {
        MainFOVGeneratorBase::describe(v);
    }

protected:
    glm::vec3 FanDirection(float angle) const override;
    float RayAngle(int rayNum) const override;
    float FanTurn() const override;
    void PrepareFan() override;
    std::optional<ConeHit> Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                eng::LayerMask mask) const override;
    float PlaneDistance(const glm::vec3& a, const glm::vec3& b) const override;
    float GlassReachBase(const glm::vec3& point) const override;
    void RaiseHitEvent(int rayNum, const ConeHit& hit) override;

private:
    glm::vec3 fanBase{1.0f, 0.0f, 0.0f};
};

} // namespace game
