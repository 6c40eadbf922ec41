#pragma once
// Model base of an entity that knows the owner component that spawned it.
#include <utility>

#include "engine/scene/Handle.h"

namespace game {

template <class TOwner>
class SubentityModel {
public:
    virtual ~SubentityModel() = default;

    eng::Handle<TOwner> owner;

protected:
    explicit SubentityModel(eng::Handle<TOwner> owner) : owner(std::move(owner)) {}
};

} // namespace game
