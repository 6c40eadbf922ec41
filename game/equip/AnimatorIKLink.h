#pragma once
// Passes the inverse-kinematics pass of the animator on its object to whoever set the callback,
// for an avatar whose animator sits on another object.
#include <functional>

#include "engine/anim/AnimationEvents.h"
#include "engine/scene/Component.h"

namespace game {

// The engine's hook under another name, so that the link's callback can keep the hook's name.
class AnimatorIKRelay : public eng::AnimatorIKHandler {
public:
    void onAnimatorIK(int layerIndex) final { RelayAnimatorIK(layerIndex); }

protected:
    virtual void RelayAnimatorIK(int layerIndex) = 0;
};

class AnimatorIKLink : public eng::Component, public AnimatorIKRelay {
public:
    // Called with the layer index on every inverse-kinematics pass.
    std::function<void(int)> onAnimatorIK;

protected:
    void RelayAnimatorIK(int layerIndex) override {
        if (onAnimatorIK) onAnimatorIK(layerIndex);
    }
};

} // namespace game
