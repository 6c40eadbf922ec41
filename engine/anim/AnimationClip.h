#pragma once
// A clip as the headless animator sees it: a length, whether it loops, and the animation events
// it raises at set times (a method name on the animator's object, with optional arguments).
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

struct AnimationClip {
    static constexpr float kDefaultLength = 0.25f;

    std::string name;
    float length = kDefaultLength;
    bool loop = false;
    std::vector<AnimationEvent> events;  // by time

    bool raises(std::string_view functionName) const {
        for (const AnimationEvent& e : events)
            if (e.functionName == functionName) return true;
        return false;
    }
};

} // namespace eng
