#pragma once
// The producer side of a task that code completes by hand (platform callbacks, gates). Awaiters of
// its task are queued and continue in the next drain of phase 5, never inside set. Copies share
// one outcome, which is set at most once.
#include <concepts>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/Task.h"

namespace eng {

template <class T = void>
class CompletionSource {
public:
    CompletionSource() : state_(std::make_shared<detail::State<T>>()) {}

    Task<T> task() const { return Task<T>(state_); }
    bool done() const { return state_->done(); }

    // False when already complete; the first outcome stays.
    template <class U = T>
        requires(!std::is_void_v<T> && std::convertible_to<U &&, T>)
    bool trySet(U&& value) {
        if (state_->done()) return false;
        state_->value.emplace(std::forward<U>(value));
        TaskScheduler::instance().finishQueued(*state_, detail::TaskStatus::Succeeded, nullptr);
        return true;
    }
    bool trySet()
        requires std::is_void_v<T>
    {
        if (state_->done()) return false;
        TaskScheduler::instance().finishQueued(*state_, detail::TaskStatus::Succeeded, nullptr);
        return true;
    }
    bool trySetException(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("Completion source failed without an error");
        if (state_->done()) return false;
        TaskScheduler::instance().finishQueued(*state_, detail::TaskStatus::Faulted, std::move(error));
        return true;
    }

    // As above, but completing twice is a logic error.
    template <class U = T>
        requires(!std::is_void_v<T> && std::convertible_to<U &&, T>)
    void set(U&& value) {
        if (!trySet(std::forward<U>(value))) throw std::logic_error("Completion source already complete");
    }
    void set()
        requires std::is_void_v<T>
    {
        if (!trySet()) throw std::logic_error("Completion source already complete");
    }
    void setException(std::exception_ptr error) {
        if (!trySetException(std::move(error))) throw std::logic_error("Completion source already complete");
    }

private:
    std::shared_ptr<detail::State<T>> state_;
};

} // namespace eng
