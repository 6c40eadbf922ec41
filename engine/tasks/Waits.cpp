/*
 * Builds the basic waits: each makes a state, registers it with the scheduler and returns a task
 * on it. The scheduler holds it only weakly, so dropping the task abandons the wait.
 */
#include "engine/tasks/Waits.h"

#include "engine/core/Loop.h"

namespace eng {

namespace {
constexpr int64_t kTicksPerMs = 10'000;

std::shared_ptr<detail::State<void>> ended() {
    auto state = std::make_shared<detail::State<void>>();
    state->status = detail::TaskStatus::Succeeded;
    return state;
}
} // namespace

Task<void> delayMs(int ms) {
    if (ms <= 0) return Task<void>(ended());
    auto state = std::make_shared<detail::State<void>>();
    auto& scheduler = TaskScheduler::instance();
    // The product is 64-bit: 20 ms adds 200,000 ticks to the frame's time.
    scheduler.addDelay(scheduler.nowTicks() + ms * kTicksPerMs, scheduler.nextSeq(), state);
    return Task<void>(std::move(state));
}

Task<void> waitGame(float seconds) {
    // Written as a negation so that NaN also ends at once.
    if (!(seconds > 0)) return Task<void>(ended());
    auto state = std::make_shared<detail::State<void>>();
    auto& scheduler = TaskScheduler::instance();
    scheduler.addGameWait(Time::time(), seconds, scheduler.nextSeq(), state);
    return Task<void>(std::move(state));
}

Task<void> nextFrame() {
    auto state = std::make_shared<detail::State<void>>();
    auto& scheduler = TaskScheduler::instance();
    scheduler.addNextFrame(scheduler.nextSeq(), state);
    return Task<void>(std::move(state));
}

// The predicate is tested before the first wait, so one already true finishes without suspending.
Task<void> pollUntil(std::function<bool()> predicate, int ms) {
    while (!predicate()) {
        if (ms > 0)
            co_await delayMs(ms);
        else
            co_await nextFrame();
    }
}

} // namespace eng
