#pragma once
// A handle on an animation trigger, with an optional speed parameter that makes a clip authored
// for 1 s play in the time asked.
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Handle.h"
#include "game/entities/AnimatorParameter.h"

namespace game {

class AnimTrigger {
public:
    // An empty speedKey means no speed parameter.
    AnimTrigger(std::string key, eng::Handle<eng::Animator> animator, std::string speedKey = {});

    // With time > 0 and a speed parameter, the speed becomes 1 / time; then the trigger fires.
    void Trigger(float time);

private:
    AnimatorParameter parameterKey;
    std::optional<AnimatorParameter> parameterSpeedKey;
    eng::Handle<eng::Animator> animator;
};

} // namespace game
