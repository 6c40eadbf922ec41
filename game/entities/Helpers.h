#pragma once
// Static checks of distance and time used by the behaviour code, and two small utilities. Every
// range check is inclusive: a distance equal to the range is within it.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {
class Component;
}

namespace game {

class Helpers {
public:
    Helpers() = delete;

    static bool CheckRange(glm::vec2 range, float valueMinRange);
    static bool CheckRange(glm::vec3 range, float valueMinRange);
    static bool CheckRangeTo(glm::vec3 from, glm::vec3 to, float valueMinRange);
    // At least timeoutAfterPoint seconds of game time have passed since timePoint.
    static bool CheckTimeGoneFromPoint(float timePoint, float timeoutAfterPoint);
    // The text with its first letter in upper case (UTF-8; Latin-1 and Cyrillic letters).
    static std::string UpperCaseFirst(const std::string& s);
    // Sets the enabled flag of a component that exists.
    static void SetEnable(eng::Component* component, bool enable);
};

} // namespace game
