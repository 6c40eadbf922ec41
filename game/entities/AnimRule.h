#pragma once
// Declared shapes of value-driven animation rules: an observed value with its source, and the
// parameter it would drive. They carry no behaviour; rig fields of these kinds stay empty.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/scene/Handle.h"
#include "game/core/ValueObserved.h"
#include "game/entities/AnimatorParameter.h"

namespace game {

template <class T>
class IValueSource {
public:
    virtual ~IValueSource() = default;
};

template <class T>
struct Rule {
    ValueObserved<T> observed;
    std::shared_ptr<IValueSource<T>> getter;
};

template <class T>
struct AnimRule : Rule<T> {
    AnimatorParameter parameterKey;
    eng::Handle<eng::Animator> animator;
};

struct BoolAnimRule : AnimRule<bool> {};

} // namespace game
