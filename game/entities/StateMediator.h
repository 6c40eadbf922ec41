#pragma once
// An entity's stack of behaviour states: only the top one runs. A top that no longer wants to be
// active is closed (at most one per frame) and the state it uncovers resumes and runs in the same
// frame. Pushing over a state leaves it open and silent until it is uncovered.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/entities/BehaviourMediator.h"
#include "game/entities/IState.h"

namespace game {

template <class T>
class StateMediator : public BehaviourMediator<T> {
public:
    using StatePtr = std::shared_ptr<IState<T>>;

    explicit StateMediator(T& self, StatePtr initState = nullptr) : BehaviourMediator<T>(self) {
        if (initState) Push(std::move(initState), true);
    }

    // The top state, or none when the stack is empty.
    StatePtr active() const { return queue_.empty() ? nullptr : queue_.back(); }
    bool hasActive() const { return !queue_.empty(); }

    template <class S>
        requires std::is_base_of_v<IState<T>, S>
    std::shared_ptr<S> Push(std::shared_ptr<S> state, bool dropAllPrevios) {
        if (!state) return state;  // nothing to push: the stack stays as it is
        if (dropAllPrevios)
            while (!queue_.empty()) CloseState(queue_.back(), false);
        queue_.push_back(state);
        EnterState(*state);
        return state;
    }

    // The topmost state on the stack that is a TState, running or covered.
    template <class TState>
    std::shared_ptr<TState> GetActiveState() const {
        for (size_t i = queue_.size(); i-- > 0;)
            if (auto s = std::dynamic_pointer_cast<TState>(queue_[i])) return s;
        return nullptr;
    }

    void Update() override {
        if (queue_.empty()) return;
        StatePtr top = queue_.back();
        if (!top->CheckActiveState(owner())) {
            CloseState(top, true);
            if (queue_.empty()) return;
            top = queue_.back();
            EnterState(*top);
        }
        top->Update(owner());
    }

protected:
    void CloseState(StatePtr state, bool success) {
        state->CloseState(owner(), success);
        auto it = std::find(queue_.begin(), queue_.end(), state);
        if (it != queue_.end()) queue_.erase(it);
    }

private:
    void EnterState(IState<T>& state) { state.EnterState(owner()); }

    T& owner() const { return *this->self(); }

    std::vector<StatePtr> queue_;
};

} // namespace game
