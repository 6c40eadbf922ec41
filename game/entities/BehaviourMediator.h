#pragma once
// Base of per-entity behaviours: bound for life to the entity view that owns it, always enabled.
#include "engine/scene/Handle.h"
#include "game/entities/IBehaviourMediator.h"

namespace game {

template <class T>
class BehaviourMediator : public IBehaviourMediator {
public:
    explicit BehaviourMediator(T& self) : self_(self) {}

    bool enable() const final { return true; }
    void Update() override {}
    void FixedUpdate() override {}
    void Clear() override {}

    // The owning entity; none once it is destroyed.
    const eng::Handle<T>& self() const { return self_; }

private:
    const eng::Handle<T> self_;
};

} // namespace game
