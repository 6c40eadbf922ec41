#pragma once
// What the navigation stack needs of a screen.
#include "engine/tasks/Task.h"
#include "game/core/ValueObserved.h"

namespace game {

class IUIScreen {
public:
    virtual ~IUIScreen() = default;
    // True while the screen is the top of the stack; the stack sets it.
    virtual BoolObserved& IsLastScreen() = 0;
    virtual void OnClose() = 0;
    virtual eng::Task<void> CloseAnimation() = 0;
    virtual void OnAndroidBack() = 0;
    // The screen still exists and is the top of the stack.
    virtual bool IsActive() = 0;
};

} // namespace game
