/*
 * Holds the waiter list and the one-time change of a state from running to its outcome. Settle
 * gives the waiters to the caller to wake, while the error stays behind for later awaiters and for
 * logging.
 */
#include "engine/tasks/TaskState.h"

#include <algorithm>

#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"

namespace eng::detail {

void WaiterList::add(Waiter waiter) {
    if (!hasFirst_) {
        first_ = std::move(waiter);
        hasFirst_ = true;
    } else {
        rest_.push_back(std::move(waiter));
    }
}

void WaiterList::remove(uint64_t seq) {
    if (!hasFirst_) return;
    if (first_.seq == seq) {
        if (rest_.empty()) {
            first_ = Waiter{};
            hasFirst_ = false;
        } else {
            // The oldest of the rest moves up, which keeps registration order and the rule that an
            // empty first_ means an empty list.
            first_ = std::move(rest_.front());
            rest_.erase(rest_.begin());
        }
        return;
    }
    auto it = std::find_if(rest_.begin(), rest_.end(), [seq](const Waiter& w) { return w.seq == seq; });
    if (it != rest_.end()) rest_.erase(it);
}

WaiterList StateBase::settle(TaskStatus outcome, std::exception_ptr failure) {
    if (done()) return {};
    status = outcome;
    error = std::move(failure);
    WaiterList taken = std::move(waiters);
    // Moving copies the hasFirst_ flag, so without this reset the old list would still claim a
    // waiter.
    waiters = WaiterList{};
    return taken;
}

void StateBase::rethrowIfFailed() {
    if (status == TaskStatus::Faulted || status == TaskStatus::Canceled) {
        observed = true;
        std::rethrow_exception(error);
    }
}

void StateBase::releaseHandle() {
    if (--handles == 0 && status == TaskStatus::Faulted && !observed) report();
}

void StateBase::report() {
    if (reported || status != TaskStatus::Faulted) return;
    reported = true;
    Log::error(describeException(error));
}

} // namespace eng::detail
