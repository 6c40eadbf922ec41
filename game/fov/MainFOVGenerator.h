#pragma once
// The 3D view cone: a horizontal fan about the world vertical (or, when it can be tilted, in the
// cone object's own plane), cast with 3D physics rays. Each main ray that ends on a hit is reported
// through RaycastHitEvent.
#include "engine/core/Engine.h"
#include "game/fov/MainFOVGeneratorBase.h"

namespace game {

class MainFOVGenerator : public MainFOVGeneratorBase {
public:
    // (ray number, hit, isAdditional): the last is always false for the cone's own rays.
    eng::Event<int, const ConeHit&, bool> RaycastHitEvent;

    // 3D generators created since the last clear; each lifts its cone a little against z-fighting.
    static int InstancesCount();
    static void ClearZFightingInstancesCount();

    void awake() override;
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
    void CastFan(std::span<const glm::vec3> directions, float maxDistance, eng::LayerMask mask,
                 std::vector<std::optional<ConeHit>>& hits) const override;
    float PlaneDistance(const glm::vec3& a, const glm::vec3& b) const override;
    float GlassReachBase(const glm::vec3& point) const override;
    void RaiseHitEvent(int rayNum, const ConeHit& hit) override;

private:
    void AntiZFightingChangePointPosition(int instances);

    glm::vec3 fanForward{0.0f, 0.0f, 1.0f};
    glm::quat fanRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable std::vector<eng::RayHit> fanStoreHits;  // the store's answers for the main rays, kept from frame to frame
};

} // namespace game
