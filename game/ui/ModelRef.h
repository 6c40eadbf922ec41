#pragma once
// How a view holds its model: scene components through weak handles (they may be destroyed while
// shown), every other model as a shared object.
#include <memory>
#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

template <class T>
using ModelRef = std::conditional_t<std::is_base_of_v<eng::Component, T>, eng::Handle<T>, std::shared_ptr<T>>;

} // namespace game
