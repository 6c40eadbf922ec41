#pragma once
// The two ways combat breaks props: along a shot's hits, and in a sphere behind a killed unit.
// Both wait their delay in game time first, so slow motion stretches it.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Physics.h"
#include "engine/tasks/Task.h"

namespace game::BreakableElementExtensions {

inline constexpr float kShotChance = 0.3f;
inline constexpr float kSphereChance = 0.33f;
inline constexpr float kSphereAlwaysChance = 0.66f;

// Every hit prop tries to break in the shot's direction. Needs no awaiting.
eng::Task<void> PushBreakByRaycastResult(glm::vec3 dir, std::vector<eng::RaycastHit> raycastHits, float delay);
// Every prop overlapping the sphere (all layers) tries to break, without a direction.
eng::Task<void> PushBreakSphere(glm::vec3 center, float radius, bool breakAlways, float delay);

} // namespace game::BreakableElementExtensions
