#pragma once
// A behaviour state with enter, resume and end hooks and an optional duration. Entering a closed
// state opens it (OnEnter, then OnResume(true)); entering it while open only resumes it
// (OnResume(false)); closing runs the end callback and OnEnd once.
#include <functional>
#include <optional>

#include "engine/core/Loop.h"
#include "game/entities/IState.h"

namespace game {

template <class T>
class BaseState : public IState<T> {
public:
    void EnterState(T& self) final {
        const bool opening = !isOpened_;
        if (opening) {
            startTime = eng::Time::time();
            isOpened_ = true;
            OnEnter(self);
        }
        OnResume(self, opening);
    }

    void CloseState(T& self, bool success) final {
        if (!isOpened_) return;
        if (onEnd) {
            // Cleared before the call so a callback that closes again cannot run twice.
            auto callback = std::move(onEnd);
            onEnd = nullptr;
            callback(success);
        }
        OnEnd(self, success);
        isOpened_ = false;
    }

    bool CheckActiveState(T&) final { return isOpened_ && OnCheckActive(); }

    void Update(T&) override {}

    bool isOpened() const { return isOpened_; }
    float timeFromStart() const { return eng::Time::time() - startTime; }

protected:
    virtual void OnEnd(T&, bool) {}
    virtual void OnEnter(T&) {}
    virtual void OnResume(T&, bool) {}
    virtual bool OnCheckActive() { return !duration || timeFromStart() < *duration; }

    std::function<void(bool success)> onEnd;
    float startTime = 0.0f;
    std::optional<float> duration;

private:
    bool isOpened_ = false;
};

} // namespace game
