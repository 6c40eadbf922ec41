#pragma once
// The kill-cam as combat sees it. Implemented by the floor objects (a higher folder); the field hands
// it out, none when the floor has none.
#include <glm/vec3.hpp>

namespace game {

class ICinematicController {
public:
    enum class CinematicType { Default = 0 };
    virtual ~ICinematicController() = default;
    // Slow motion runs.
    virtual bool isActive() const = 0;
    virtual void Run(glm::vec3 from, glm::vec3 to, CinematicType type, bool isKeyKill, bool isPlayerKill,
                     bool nonFinishCinema) = 0;
};

} // namespace game
