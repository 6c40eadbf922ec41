#pragma once
// The state of a dead unit: drops the weapon, freezes a guard's body after 3 s and removes it 30 s
// later; the player's body stays until revival, which ends this state.
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "game/entities/BaseState.h"

namespace game {

class Unit;

class DeathState : public BaseState<Unit> {
public:
    static constexpr float kFreezeDelay = 3.0f;
    static constexpr int kRemoveDelayMs = 30000;

    static eng::Task<void> TryDropWeapon(eng::Handle<Unit> unit);

protected:
    void OnEnter(Unit& unit) override;
    void OnEnd(Unit& unit, bool success) override;

private:
    static eng::Task<void> BodyRoutine(eng::Handle<Unit> unit, std::weak_ptr<const bool> alive);
    // Expires when the state ends, so a revived body is not frozen or removed.
    std::shared_ptr<const bool> alive_;
};

} // namespace game
