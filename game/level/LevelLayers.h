#pragma once
// The physics layers of a floor's objects: the plate walked on, wall blocks, glass panes and props.
// Units live on their own layer; the view cones, the guards and the navigation mesh mask by these.
#include "engine/physics/Shapes.h"

namespace game::LevelLayers {

inline constexpr int kGround = 8;
inline constexpr int kWalls = 9;
inline constexpr int kGlass = 10;
inline constexpr int kUnits = 11;
inline constexpr int kProps = 12;

inline constexpr eng::LayerMask bit(int layer) { return static_cast<eng::LayerMask>(1u << layer); }
inline constexpr eng::LayerMask kWalkableMask = bit(kGround);
inline constexpr eng::LayerMask kObstacleMask = bit(kWalls) | bit(kGlass) | bit(kProps);

} // namespace game::LevelLayers
