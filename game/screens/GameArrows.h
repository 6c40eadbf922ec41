#pragma once
// The in-game screen's goal arrows: an arrow's model for a goal target, and its placement on the
// HUD, clamped to the screen edges and turned from the screen centre towards an off-screen target.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/field/IGoalMarker.h"
#include "game/ui/SimpleItemView.h"

namespace game {

class GameArrows {
public:
    // What an arrow placement needs of the frame.
    struct Frame {
        const eng::Camera* worldCamera = nullptr;
        const eng::Camera* uiCamera = nullptr;
        const eng::RectTransform* holder = nullptr;
        glm::vec2 screen{0.0f};
    };
    struct Placement {
        glm::vec2 clamped{0.0f};
        bool onScreen = false;
        // From the screen centre towards the clamped point; zero at the centre.
        glm::vec3 direction{0.0f};
    };

    // IntValue 1 marks the exit elevator, whose on-screen arrow floats over it.
    static std::shared_ptr<SimpleItemData> Arrow(eng::Transform& target, std::string icon, bool exitElevator);
    // The target's screen point clamped w/24 from the side edges and w/6 from top and bottom.
    static Placement Clamp(glm::vec3 screenPoint, glm::vec2 screen);
    // Places and turns one arrow view; logs and skips an arrow whose target is gone.
    static void Place(SimpleItemView& view, const Frame& frame);
};

} // namespace game
