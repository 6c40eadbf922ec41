/*
 * Runs each Set as a detached task that changes the layer weight frame by frame. A shared token
 * ties the task to its Set: the next Set disposes it, and a fade checks it before every write, so
 * two runs never fight over the layer. The task works on its own copies of the handle and
 * settings, not on the AnimLayerValue.
 */
#include "game/entities/AnimLayerValue.h"

#include <algorithm>
#include <utility>

#include "engine/core/Loop.h"
#include "engine/core/Numeric.h"
#include "engine/math/Vectors.h"
#include "engine/tasks/Tasks.h"

namespace game {

AnimLayerValue::AnimLayerValue(const std::string& layerName, eng::Handle<eng::Animator> animator, float defaultWeight)
    : animator_(std::move(animator)), defaultWeight_(defaultWeight) {
    if (auto* a = animator_.get()) layerIndex_ = a->getLayerIndex(layerName);
}

void AnimLayerValue::Set(float forTime, float layerFadeTime, float layerWeight) {
    if (lastAdjustProccess_) lastAdjustProccess_->Dispose();
    lastAdjustProccess_ = std::make_shared<SimpleDisposable>();
    eng::spawn(Run(animator_, layerIndex_, defaultWeight_, forTime, layerFadeTime, layerWeight, lastAdjustProccess_));
}

eng::Task<void> AnimLayerValue::Run(eng::Handle<eng::Animator> animator, int layer, float defaultWeight, float forTime,
                                    float layerFadeTime, float layerWeight, std::shared_ptr<SimpleDisposable> proccess) {
    try {
        co_await AdjustLayerWeight(animator, layer, layerFadeTime, layerWeight, proccess);
        if (forTime > 0.0f) {
            // forTime includes the fade in: Set(2, 0.5, 1) fades for 0.5 s, holds 1500 ms and
            // starts back at about 2 s.
            const float holdMs = std::max(forTime - layerFadeTime, 0.0f) * 1000.0f;
            // A replaced run still waits this out; its second fade then finds the token released
            // and writes nothing.
            co_await eng::delayMs(eng::truncToInt32(holdMs));
            co_await AdjustLayerWeight(animator, layer, layerFadeTime, defaultWeight, proccess);
        }
    } catch (...) {
        proccess->Dispose();
        throw;
    }
    proccess->Dispose();
}

eng::Task<void> AnimLayerValue::AdjustLayerWeight(eng::Handle<eng::Animator> animator, int layer, float duration,
                                                  float targetWeight, std::shared_ptr<SimpleDisposable> proccess) {
    if (!animator) co_return;
    // Starting from the current weight lets a new Set take over mid-fade without a jump.
    const float start = animator->getLayerWeight(layer);
    float elapsed = 0.0f;
    while (elapsed < duration && proccess->IsActive()) {
        elapsed += eng::Time::deltaTime();
        // Fetched again each frame, since the animator may go away during the wait.
        eng::Animator* a = animator.get();
        if (!a) co_return;  // the rig is gone: nothing left to fade
        a->setLayerWeight(layer, start + eng::clamp01(elapsed / duration) * (targetWeight - start));
        co_await eng::nextFrame();
    }
    // Lands exactly on the target, and is the only write when duration is zero or less.
    if (proccess->IsActive())
        if (eng::Animator* a = animator.get()) a->setLayerWeight(layer, targetWeight);
}

} // namespace game
