#pragma once
// A movable entity for the movement tests: a unit whose one state is a movable state that the
// test steers directly, or that follows its path finder.
#include <memory>
#include <optional>

#include "game/entities/AiPathFinder.h"
#include "game/entities/BaseMovableState.h"
#include "game/entities/EntityView.h"

namespace spytest {

class Mover;
struct MoverModel {};

class MoveState : public game::BaseMovableState<Mover> {
public:
    explicit MoveState(eng::Transform& t) : BaseMovableState(t) {}
    // Test controls over the designer values.
    void SetAcceleration(float a) { _acceleration = a; }
    void SetRotationSpeed(float r) { _rotationSpeed = r; }
    void LockFacingUntil(float time) { _lockLastTime = time; }

    // When set, each tick walks toward the path finder's next corner at this speed.
    game::AiPathFinder* follow = nullptr;
    float followSpeed = 3.0f;
    int ticks = 0;

protected:
    void Tick(Mover&, float) override {
        ++ticks;
        if (!follow) return;
        // No next corner: keep walking to the last one.
        if (auto next = follow->GetPathPosition()) MoveTo(*next, followSpeed);
    }
};

class Mover : public game::EntityView<MoverModel, Mover> {
public:
    std::shared_ptr<MoveState> state;

protected:
    void Prepare() override {
        EntityView::Prepare();
        state = behaviour()->Push(std::make_shared<MoveState>(transform()), true);
    }
};

} // namespace spytest
