#pragma once
// What the scene knows about each component type: its names, its hook order (lower runs first;
// a type sets `static constexpr int hookOrder`), how to make and copy one, and the components
// it needs beside it (`using RequiredComponents = eng::Requires<A, B>;`).
#include <memory>
#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace eng {

class Object;
class CloneMap;

template <class... Ts>
struct Requires {};

struct ComponentType {
    const TypeInfo* info;
    int order;
    std::unique_ptr<Component> (*create)();
    void (*copyFields)(const Component& from, Component& to, const CloneMap& map);
    void (*addRequired)(Object& object);
};

template <class T>
concept ComponentClass = std::is_base_of_v<Component, T>;

template <class T>
const ComponentType& componentTypeOf();

} // namespace eng
