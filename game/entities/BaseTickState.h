#pragma once
// A behaviour state that runs its decision logic (Tick) on the first update after more than
// tickPeriod seconds of game time since the last tick, plus any extra periodic actions in `ticks`.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Loop.h"
#include "game/entities/BaseState.h"

namespace game {

template <class T>
class BaseTickState : public BaseState<T> {
public:
    // An extra periodic action polled by the state's update; it runs nothing by itself.
    struct TickThread {
        std::function<void(T& self, float deltaTime)> action;
        float tickPeriod = 0.0f;
        float lastTickTime = 0.0f;
        bool nextTickHard = false;

        bool Check(T& self) {
            const float now = eng::Time::time();
            if (tickPeriod <= 0.0f || (!nextTickHard && now - lastTickTime <= tickPeriod)) return false;
            if (action) action(self, now - lastTickTime);
            lastTickTime = eng::Time::time();
            nextTickHard = false;
            return true;
        }
    };

    void Update(T& self) override {
        const float now = eng::Time::time();
        if (tickPeriod > 0.0f && (nextTickHard || now - lastTickTime > tickPeriod)) {
            Tick(self, now - lastTickTime);
            lastTickTime = eng::Time::time();
            nextTickHard = false;
        }
        // By index: an action may add threads.
        for (size_t i = 0; i < ticks.size(); ++i) ticks[i].Check(self);
    }

protected:
    virtual void Tick(T& self, float deltaTime) = 0;

    std::vector<TickThread> ticks;
    float tickPeriod = 0.2f;
    // Not reset on entry: a new state ticks on its first update once the period has passed.
    float lastTickTime = 0.0f;
    bool nextTickHard = false;
};

} // namespace game
