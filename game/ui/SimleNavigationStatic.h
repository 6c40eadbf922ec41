#pragma once
// The wait until a pushed screen is done: it tests at once and then every 100 ms of real time
// whether the screen is still the active top screen. It ends when the screen is popped and gone,
// and as soon as another screen is pushed over it.
#include "engine/scene/Handle.h"
#include "engine/tasks/Waits.h"

namespace game {

class SimleNavigationStatic {
public:
    static constexpr int kPollMs = 100;

    template <class TScreen>
    static eng::Task<void> WaitForFinish(eng::Handle<TScreen> screen) {
        return eng::pollUntil(
            [screen] {
                TScreen* s = screen.get();
                return !s || !s->IsActive();
            },
            kPollMs);
    }
};

} // namespace game
