/*
 * Writes a countdown's remaining time into a label and runs its finish action when the time is up.
 */
#include "game/core/TimerView.h"

#include "engine/core/Loop.h"
#include "engine/data/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(game::TimerView);

namespace game {

// While the finished state is true, update skips Refresh and the finish action cannot run again.
void TimerView::Prepare() { finishedState.SetState(false); }

void TimerView::Refresh() {
    const auto timer = Model();
    if (!timer) return;
    float left = timer->timeLeftInit - (eng::Time::time() - timer->timeInit);
    if (left <= 0.0f) {
        if (!finishedState.Value()) {
            // Set before the action runs, so a Refresh made from inside the action does not run it
            // twice.
            finishedState.SetState(true);
            if (timer->onTimeeFinish) timer->onTimeeFinish();
        }
        left = 0.0f;
    }
    const std::string text = useSingleFormat ? TimeHelpers::TimeToTextSingle(left, singleFormat)
                                             : TimeHelpers::TimeToText(left, useSeconds);
    if (eng::Text* label = timeText.get()) label->text = text;
}

void TimerView::update() {
    // The test re-arms the timer even once the countdown is over.
    if (updateTimeout.Check() && !finishedState.Value()) Refresh();
}

} // namespace game
