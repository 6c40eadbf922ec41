#pragma once
// What a followed target tells the camera: the direction to look ahead in.
#include <glm/vec3.hpp>

namespace game {

class ICameraFollowTarget {
public:
    virtual ~ICameraFollowTarget() = default;
    virtual glm::vec3 GetDirection() = 0;
};

} // namespace game
