#pragma once
// Task<T>: an asynchronous step written as a C++20 coroutine. It starts at once and runs
// synchronously to its first incomplete wait; every later continuation runs in phase 5. A Task is
// a shared handle on the outcome (copy it to await it from several places); the frame itself
// belongs to the scheduler, so dropping a handle never stops the work. Errors reach awaiters;
// one that nobody can receive any more is logged. A lambda written as a coroutine must not capture
// (its closure dies before the frame does): pass what it needs as parameters.
#include <concepts>
#include <coroutine>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/TaskState.h"

namespace eng {

template <class T = void>
class Task;

namespace detail {

class PromiseBase;

template <class P>
concept TaskPromise = std::derived_from<P, PromiseBase>;

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <TaskPromise P>
    void await_suspend(std::coroutine_handle<P> handle) const noexcept;
    void await_resume() const noexcept {}
};

class PromiseBase {
public:
    uint64_t id = 0;  // the frame's id in the scheduler
    std::exception_ptr error;

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <TaskPromise P>
void FinalAwaiter::await_suspend(std::coroutine_handle<P> handle) const noexcept {
    PromiseBase& promise = handle.promise();
    const uint64_t id = promise.id;
    std::exception_ptr error = std::move(promise.error);
    // Frees this frame, then lets its awaiters continue at once.
    TaskScheduler::instance().endFrame(id, std::move(error));
}

template <class T>
class Promise : public PromiseBase {
public:
    Task<T> get_return_object();
    template <class U = T>
        requires std::convertible_to<U&&, T>
    void return_value(U&& value) {
        state->value.emplace(std::forward<U>(value));
    }
    std::shared_ptr<State<T>> state;
};

template <>
class Promise<void> : public PromiseBase {
public:
    Task<void> get_return_object();
    void return_void() const noexcept {}
    std::shared_ptr<State<void>> state;
};

template <class T>
class TaskAwaiter {
public:
    TaskAwaiter(Task<T> task, bool sole) : task_(std::move(task)), sole_(sole) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() {
        // A frame freed while waiting leaves no stale entry behind.
        StateBase* s = task_.state().get();
        if (seq_ && s && !s->done()) s->waiters.remove(seq_);
    }

    bool await_ready() const noexcept { return !task_.state() || task_.state()->done(); }
    template <TaskPromise P>
    void await_suspend(std::coroutine_handle<P> handle) {
        seq_ = TaskScheduler::instance().nextSeq();
        task_.state()->waiters.add(Waiter{seq_, handle.promise().id, {}});
    }
    T await_resume() {
        const auto& s = task_.state();
        if (!s) throw std::logic_error("Awaiting an empty task");
        if (!s->done()) throw std::logic_error("Task resumed before its awaited task ended");
        s->rethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>) {
                // Move only when nothing else can read the value again.
                if (!sole_ || s.use_count() > 1) return *s->value;
            }
            return std::move(*s->value);
        }
    }

private:
    Task<T> task_;
    bool sole_;
    uint64_t seq_ = 0;
};

} // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::State<T>> state) : state_(std::move(state)) {
        if (state_) state_->addHandle();
    }
    Task(const Task& other) : Task(other.state_) {}
    Task(Task&& other) noexcept : state_(std::move(other.state_)) {}
    Task& operator=(Task other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~Task() {
        if (state_) state_->releaseHandle();
    }

    bool valid() const { return state_ != nullptr; }
    bool done() const { return state_ && state_->done(); }
    bool succeeded() const { return state_ && state_->status == detail::TaskStatus::Succeeded; }
    bool faulted() const { return state_ && state_->status == detail::TaskStatus::Faulted; }
    bool canceled() const { return state_ && state_->status == detail::TaskStatus::Canceled; }

    // Awaiting the last reference to an outcome moves the value out; otherwise it is copied.
    detail::TaskAwaiter<T> operator co_await() const& { return detail::TaskAwaiter<T>(*this, false); }
    detail::TaskAwaiter<T> operator co_await() && { return detail::TaskAwaiter<T>(std::move(*this), true); }

    // The shared outcome, for the engine's own combinators.
    const std::shared_ptr<detail::State<T>>& state() const { return state_; }

private:
    std::shared_ptr<detail::State<T>> state_;
};

namespace detail {

template <class T>
Task<T> Promise<T>::get_return_object() {
    state = std::make_shared<State<T>>();
    id = TaskScheduler::instance().addFrame(std::coroutine_handle<Promise>::from_promise(*this), state);
    return Task<T>(state);
}

inline Task<void> Promise<void>::get_return_object() {
    state = std::make_shared<State<void>>();
    id = TaskScheduler::instance().addFrame(std::coroutine_handle<Promise>::from_promise(*this), state);
    return Task<void>(state);
}

} // namespace detail

// Fire-and-forget: an error escaping the task is logged ("type: message") and ends only it.
template <class T>
void spawn(const Task<T>& task) {
    TaskScheduler::instance().spawn(task.state());
}

// Fire-and-forget bound to an owner: once the token expires the task never resumes, its frame is
// freed and its awaiters get TaskCanceled.
template <class T>
void spawn(const Task<T>& task, std::weak_ptr<const void> owner) {
    TaskScheduler::instance().spawn(task.state(), std::move(owner));
}

} // namespace eng
