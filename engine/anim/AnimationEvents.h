#pragma once
// What components on an animator's object implement to hear it: animation events by method name,
// and the inverse-kinematics pass of each layer that asks for one.
#include "engine/anim/AnimationClip.h"

namespace eng {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // Runs the event's method when this component has one of that name; returns whether it did.
    virtual bool onAnimationEvent(const AnimationEvent& e) = 0;
};

class AnimatorIKHandler {
public:
    virtual ~AnimatorIKHandler() = default;
    virtual void onAnimatorIK(int layerIndex) = 0;
};

} // namespace eng
