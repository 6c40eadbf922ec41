#pragma once
// Combinators over tasks. whenAll ends once every task ended and then fails with the first failed
// task's error in list order (or TaskCanceled); whenAny ends with the index of the first task to
// end (the lowest already ended one at the call) and never fails. Both keep the tasks alive until
// their own result is in; the tasks' values stay readable through the caller's own handles.
#include <cstddef>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/tasks/Task.h"

namespace eng {

namespace detail {
Task<void> joinAll(std::vector<std::shared_ptr<StateBase>> inputs, std::shared_ptr<void> handles);
Task<size_t> joinAny(std::vector<std::shared_ptr<StateBase>> inputs, std::shared_ptr<void> handles);

template <class T>
std::vector<std::shared_ptr<StateBase>> statesOf(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<StateBase>> states;
    states.reserve(tasks.size());
    for (const auto& t : tasks) states.push_back(t.state());
    return states;
}
} // namespace detail

template <class T>
Task<void> whenAll(std::vector<Task<T>> tasks) {
    auto states = detail::statesOf(tasks);
    return detail::joinAll(std::move(states), std::make_shared<std::vector<Task<T>>>(std::move(tasks)));
}

template <class... Ts>
Task<void> whenAll(Task<Ts>... tasks) {
    std::vector<std::shared_ptr<detail::StateBase>> states{tasks.state()...};
    return detail::joinAll(std::move(states), std::make_shared<std::tuple<Task<Ts>...>>(std::move(tasks)...));
}

template <class T>
Task<size_t> whenAny(std::vector<Task<T>> tasks) {
    auto states = detail::statesOf(tasks);
    return detail::joinAny(std::move(states), std::make_shared<std::vector<Task<T>>>(std::move(tasks)));
}

template <class... Ts>
Task<size_t> whenAny(Task<Ts>... tasks) {
    std::vector<std::shared_ptr<detail::StateBase>> states{tasks.state()...};
    return detail::joinAny(std::move(states), std::make_shared<std::tuple<Task<Ts>...>>(std::move(tasks)...));
}

} // namespace eng
