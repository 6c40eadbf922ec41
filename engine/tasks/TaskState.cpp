#include "engine/tasks/TaskState.h"

#include <algorithm>

#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"

namespace eng::detail {

void StateBase::removeWaiter(uint64_t seq) {
    auto it = std::find_if(waiters.begin(), waiters.end(), [seq](const Waiter& w) { return w.seq == seq; });
    if (it != waiters.end()) waiters.erase(it);
}

std::vector<Waiter> StateBase::settle(TaskStatus outcome, std::exception_ptr failure) {
    if (done()) return {};
    status = outcome;
    error = std::move(failure);
    return std::move(waiters);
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
