#pragma once
// The contract of a per-entity behaviour: the entity ticks every enabled one each frame and each
// physics step, and clears them when it is destroyed.
namespace game {

class IBehaviourMediator {
public:
    virtual ~IBehaviourMediator() = default;
    virtual bool enable() const = 0;
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void Clear() {}
};

} // namespace game
