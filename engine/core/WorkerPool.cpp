/*
 * Runs numbered items on the calling thread and on helpers that sleep between rounds. run
 * publishes a job under the mutex, raises the round number and wakes the helpers; all threads then
 * draw item numbers from one counter until it is used up or an error is stored. The round state is
 * shared, so one run must end before the next begins.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace eng {

WorkerPool::WorkerPool(int workers) : workers_(std::max(1, workers)) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so a helper cannot check the condition, miss the notification and
        // then sleep for good.
        stopping_ = true;
    }
    wake_.notify_all();
    // The mutex and condition variables are declared after helpers_ and so are destroyed first;
    // the threads must have ended before that.
    helpers_.clear();  // joins
}

int WorkerPool::machineWorkers(int cap) {
    const int hardware = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
    return std::clamp(hardware, 1, std::max(1, cap));
}

void WorkerPool::take(int worker) {
    for (;;) {
        int item;
        {
            std::lock_guard lock(mutex_);
            // A stored error stops the handing out, so items not yet started are skipped.
            if (next_ >= count_ || error_) return;
            item = next_++;
        }
        try {
            (*job_)(item, worker);
        } catch (...) {
            std::lock_guard lock(mutex_);
            if (!error_) error_ = std::current_exception();
        }
    }
}

void WorkerPool::helperLoop(int worker) {
    uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_) return;
            seen = round_;
            // Raised in the same locked section that joins the round, so run cannot see 0 while
            // this helper holds an item.
            ++busy_;
        }
        take(worker);
        {
            std::lock_guard lock(mutex_);
            --busy_;
        }
        done_.notify_all();
    }
}

void WorkerPool::run(int count, const std::function<void(int, int)>& fn) {
    if (count <= 0) return;
    // Runs inline without threads; an exception from fn leaves at once.
    if (workers_ == 1 || count == 1) {
        for (int i = 0; i < count; ++i) fn(i, 0);
        return;
    }
    if (helpers_.empty())
        for (int w = 1; w < workers_; ++w) helpers_.emplace_back([this, w] { helperLoop(w); });
    {
        std::lock_guard lock(mutex_);
        // Only the address is kept, which is enough because run does not return before the helpers
        // are done with fn.
        job_ = &fn;
        count_ = count;
        next_ = 0;
        error_ = nullptr;
        ++round_;
    }
    wake_.notify_all();
    take(0);
    std::exception_ptr error;
    {
        // Every item is handed out once take returns; wait for the helpers still on theirs. A
        // helper that wakes late finds nothing left and leaves at once.
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return busy_ == 0; });
        job_ = nullptr;
        count_ = 0;
        error = std::exchange(error_, nullptr);
    }
    if (error) std::rethrow_exception(error);
}

} // namespace eng
