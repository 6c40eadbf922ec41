#pragma once
// How the phone-platform stand-ins answer: like a real service, through the main-thread queue,
// so a result is seen in a later frame and never inside the call that asked for it.
#include <exception>
#include <utility>

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/TaskScheduler.h"

namespace eng::platform {

template <class T>
Task<T> answerLater(T value) {
    CompletionSource<T> source;
    post([source, value = std::move(value)]() mutable { source.trySet(std::move(value)); });
    return source.task();
}

inline Task<void> answerLater() {
    CompletionSource<> source;
    post([source]() mutable { source.trySet(); });
    return source.task();
}

template <class T = void>
Task<T> failLater(std::exception_ptr error) {
    CompletionSource<T> source;
    post([source, error]() mutable { source.trySetException(error); });
    return source.task();
}

} // namespace eng::platform
