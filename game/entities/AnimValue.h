/*
 * Pairs a parameter with an animator handle behind one Set, which the bool, float and int forms
 * send to the matching animator setter. The parameter's id is worked out at the first write that
 * finds an animator. A write without one is dropped, not kept for later.
 */
#pragma once
// Typed handles on one animation parameter: the value is written when the handle is made and on
// every Set, so the controller holds it from the start.
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/scene/Handle.h"
#include "game/entities/AnimatorParameter.h"

namespace game {

template <class T>
class AnimValue {
public:
    virtual ~AnimValue() = default;
    virtual void Set(T val) = 0;

protected:
    // Cannot make the first write itself: Set is still pure virtual while the base is built, so
    // each derived constructor does it.
    AnimValue(std::string key, eng::Handle<eng::Animator> animator)
        : parameterKey(std::move(key)), animator(std::move(animator)) {}

    AnimatorParameter parameterKey;
    eng::Handle<eng::Animator> animator;
};

class AnimBoolValue : public AnimValue<bool> {
public:
    AnimBoolValue(std::string key, eng::Handle<eng::Animator> animator, bool initvalue)
        : AnimValue(std::move(key), std::move(animator)) {
        // The qualified call names the Set that runs, as an override in a further subclass is not
        // reachable during construction.
        AnimBoolValue::Set(initvalue);
    }
    void Set(bool val) override {
        if (auto* a = animator.get()) a->setBool(parameterKey.value(), val);
    }
};

class AnimFloatValue : public AnimValue<float> {
public:
    AnimFloatValue(std::string key, eng::Handle<eng::Animator> animator, float initvalue)
        : AnimValue(std::move(key), std::move(animator)) {
        AnimFloatValue::Set(initvalue);
    }
    void Set(float val) override {
        if (auto* a = animator.get()) a->setFloat(parameterKey.value(), val);
    }
};

class AnimIntValue : public AnimValue<int> {
public:
    AnimIntValue(std::string key, eng::Handle<eng::Animator> animator, int initvalue)
        : AnimValue(std::move(key), std::move(animator)) {
        AnimIntValue::Set(initvalue);
    }
    // Writes even when the value is unchanged.
    void Set(int val) override {
        if (auto* a = animator.get()) a->setInteger(parameterKey.value(), val);
    }
};

} // namespace game
