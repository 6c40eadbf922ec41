#pragma once
// A handle on an animation layer's weight: a Set fades it to a value, holds it for a while and
// fades it back to the default. A newer Set takes the layer over at once; the older run's
// remaining steps change nothing.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "game/core/SimpleDisposable.h"

namespace game {

class AnimLayerValue {
public:
    AnimLayerValue(const std::string& layerName, eng::Handle<eng::Animator> animator, float defaultWeight);

    // Fades to layerWeight over layerFadeTime; with forTime > 0, back to the default so that the
    // layer is down again layerFadeTime after forTime. Returns at once; the fade runs on as a task.
    void Set(float forTime, float layerFadeTime, float layerWeight);

    int layerIndex() const { return layerIndex_; }
    float defaultWeight() const { return defaultWeight_; }

    // One fade of the layer weight, stopped where it is once the token is released.
    static eng::Task<void> AdjustLayerWeight(eng::Handle<eng::Animator> animator, int layer, float duration,
                                             float targetWeight, std::shared_ptr<SimpleDisposable> proccess);

private:
    static eng::Task<void> Run(eng::Handle<eng::Animator> animator, int layer, float defaultWeight, float forTime,
                               float layerFadeTime, float layerWeight, std::shared_ptr<SimpleDisposable> proccess);

    eng::Handle<eng::Animator> animator_;
    int layerIndex_ = -1;
    float defaultWeight_ = 0.0f;
    std::shared_ptr<SimpleDisposable> lastAdjustProccess_;
};

} // namespace game
