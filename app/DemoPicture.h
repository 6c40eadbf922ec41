#pragma once
// A picture of the view-cone demonstration for people: the current example seen through its camera's
// plane (from above for the 3D examples, from the side for the 2D one), with walls, glass, trigger
// volumes, guards, targets, the cones as filled fans and the detection lines.
#include <string>

#include "game/level/PictureCanvas.h"

namespace game {
class CameraChanger;
}

namespace spyapp {

struct DemoPicture {
    static game::PictureCanvas Draw(const game::CameraChanger& changer, float seconds);
    static bool Write(const game::CameraChanger& changer, float seconds, const std::string& path);
};

} // namespace spyapp
