#pragma once
// The demonstration scenes of the view cones as designer data: the guards' animation controller and
// one scene template whose examples (patrolling guards, a sliding door, widening, lengthening,
// shadow and light triggers, a side view of 2D guards) the example switcher shows one at a time.
namespace eng {
class Object;
}

namespace game {

class CameraChanger;

struct FovDemoAssets {
    static constexpr const char* kControllers = "fov/controllers.json";
    static constexpr const char* kTemplates = "fov/demo.json";
    static constexpr const char* kScene = "FovDemo";

    // Reads both files; a bad record throws the loader's DataError.
    static void Load();
    // A live copy of the scene template; its example switcher shows example 0 after one frame.
    static CameraChanger& CreateScene();
};

} // namespace game
