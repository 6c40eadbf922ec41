#include "game/fov/ConeRay.h"

namespace game {

std::optional<ConeHit> ConeRaycast(const glm::vec3&, const glm::vec3&, float, eng::LayerMask) { return std::nullopt; }

std::optional<ConeHit> ConeRaycast2D(const glm::vec3&, const glm::vec3&, float, eng::LayerMask) { return std::nullopt; }

} // namespace game
