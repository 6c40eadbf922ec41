#pragma once
// The shared outcome of one task: status, value or error, and the list of those waiting for it.
// Task handles, the coroutine frame and the scheduler's waits point at it; it outlives the frame,
// so a finished or cancelled task can still be awaited.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace eng {

// What awaiters of a task get once the task was cancelled (its owner went away).
struct TaskCanceled : std::exception {
    const char* what() const noexcept override { return "Task canceled"; }
};

namespace detail {

enum class TaskStatus : uint8_t { Running, Succeeded, Faulted, Canceled };

// One party waiting for a state: a suspended frame (by id, so a freed frame is simply skipped) or,
// for combinators, a callback.
struct Waiter {
    uint64_t seq = 0;    // registration order
    uint64_t frame = 0;  // frame to resume, 0 for a callback
    std::function<void()> callback;
};

// Waiters in registration order. Nearly every task has one awaiter, so that one is kept inline.
class WaiterList {
public:
    void add(Waiter waiter);
    void remove(uint64_t seq);
    bool empty() const { return !hasFirst_; }
    template <class F>
    void forEach(F&& f) {
        if (!hasFirst_) return;
        f(first_);
        for (auto& w : rest_) f(w);
    }

private:
    Waiter first_;
    bool hasFirst_ = false;
    std::vector<Waiter> rest_;
};

class StateBase {
public:
    virtual ~StateBase() = default;

    TaskStatus status = TaskStatus::Running;
    std::exception_ptr error;
    uint64_t frame = 0;        // the live coroutine frame computing this, or 0
    int handles = 0;           // live Task handles
    bool spawned = false;      // fire-and-forget: an escaping error is logged
    bool observed = false;     // an awaiter (or a combinator) received the error
    bool reported = false;     // the error was logged
    std::shared_ptr<void> attachment;  // what a combinator keeps alive until its result is in
    WaiterList waiters;

    bool done() const { return status != TaskStatus::Running; }
    // Records the outcome once; returns the waiters to wake (empty when already done).
    WaiterList settle(TaskStatus outcome, std::exception_ptr failure);
    // For an awaiter: rethrows a fault or cancellation.
    void rethrowIfFailed();
    void addHandle() { ++handles; }
    // The last handle going with a fault nobody received logs it, so no error is lost silently.
    void releaseHandle();
    // Logs the fault once.
    void report();
};

template <class T>
class State : public StateBase {
public:
    std::optional<T> value;
};

template <>
class State<void> : public StateBase {};

} // namespace detail
} // namespace eng
