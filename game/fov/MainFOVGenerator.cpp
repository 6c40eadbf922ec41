#include "game/fov/MainFOVGenerator.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Rotation.h"
#include "engine/scene/Object.h"


namespace game {


namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// The count of 3D generators lives with the engine's services so every test starts from 0.
struct ZFightingCounter : eng::Subsystem {
    int count = 0;
};
} // namespace

int MainFOVGenerator::InstancesCount() { return eng::Engine::get<ZFightingCounter>().count; }

void MainFOVGenerator::ClearZFightingInstancesCount() { eng::Engine::get<ZFightingCounter>().count = 0; }

void MainFOVGenerator::awake() {
    MainFOVGeneratorBase::awake();
    const int instances = ++eng::Engine::get<ZFightingCounter>().count;
    if (antiZFighting) AntiZFightingChangePointPosition(instances);
}

void MainFOVGenerator::AntiZFightingChangePointPosition(int instances) {
    // The count is never cleared in a session; its remainder keeps every lift below 1 cm.
    eng::Transform& vp = ViewPoint();
    vp.setPosition(vp.position() + eng::kUp * (static_cast<float>(instances % 100) * 0.0001f));
}

void MainFOVGenerator::CalculateFieldOfView() { RunCalculation(false); }

float MainFOVGenerator::FanTurn() const {
    // The yaw of the euler angles, without working out the other two.
    const glm::quat q = transform().rotation();
    const double n2 = double(q.w) * q.w + double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z;
    if (!(n2 > 0)) return 0.0f;
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    const double r12 = 2 * (y * z - w * x) / n2;
    if (std::fabs(r12) >= 1.0 - 1e-6) return eng::eulerAngles(q).y;  // at a pole the yaw takes the roll
    double deg = std::atan2(2 * (x * z + w * y), n2 - 2 * (x * x + y * y)) * (180.0 / 3.14159265358979323846);
    if (deg < 0) deg += 360.0;
    return deg >= 360.0 ? 0.0f : static_cast<float>(deg);
}

void MainFOVGenerator::PrepareFan() {
    const eng::Transform& vp = ViewPoint();
    fanForward = vp.forward();
    fanRotation = vp.rotation();
}

float MainFOVGenerator::RayAngle(int rayNum) const {
    if (rayNum == 0) return -halfAngle;
    if (rayNum >= dynamicRaysCount) return halfAngle;  // the extra edge ray of the corrected fan
    const float correction = fixAngleCorrection ? degreeRate : 0.0f;
    return -halfAngle + static_cast<float>(rayNum) * dynamicAngle - correction;
}

glm::vec3 MainFOVGenerator::FanDirection(float angle) const {
    const float rad = angle * kDegToRad;
    const float s = std::sin(rad), c = std::cos(rad);
    if (canBeTilted) return fanRotation * glm::vec3(s, 0.0f, c);
    // A turn about the world vertical: positive angles take +z toward +x.
    return {fanForward.x * c + fanForward.z * s, fanForward.y, -fanForward.x * s + fanForward.z * c};
}

std::optional<ConeHit> MainFOVGenerator::Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                              eng::LayerMask mask) const {
    return caster ? caster->Ray(origin, direction, maxDistance, mask)
                  : ConeRaycast(origin, direction, maxDistance, mask);
}

void MainFOVGenerator::CastFan(std::span<const glm::vec3> directions, float maxDistance, eng::LayerMask mask,
                               std::vector<std::optional<ConeHit>>& hits) const {
    if (caster)
        caster->Fan(viewOrigin, directions, maxDistance, mask, hits, fanStoreHits);
    else
        MainFOVGeneratorBase::CastFan(directions, maxDistance, mask, hits);
}

float MainFOVGenerator::PlaneDistance(const glm::vec3& a, const glm::vec3& b) const { return glm::length(a - b); }

float MainFOVGenerator::GlassReachBase(const glm::vec3& point) const { return glm::length(point - viewOrigin); }

void MainFOVGenerator::RaiseHitEvent(int rayNum, const ConeHit& hit) {
    if (RaycastHitEvent.empty()) return;
    RaycastHitEvent.raise(rayNum, hit, false);
    ForgetCachedLookups();
}

} // namespace game
