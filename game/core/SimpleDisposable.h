#pragma once
// A handle that runs its release action once: subscriptions, locks and running effects return one
// so the caller can undo them. Dropping the handle releases nothing.
#include <functional>

namespace game {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class SimpleDisposable : public IDisposable {
public:
    explicit SimpleDisposable(std::function<void()> onDispose = {}) : OnDispose(std::move(onDispose)) {}
    SimpleDisposable(const SimpleDisposable&) = delete;
    SimpleDisposable& operator=(const SimpleDisposable&) = delete;

    bool IsActive() const { return isActive_; }

    // The first call turns the handle inactive, then runs the action; later calls do nothing.
    void Dispose() final {
        if (!isActive_) return;
        isActive_ = false;
        if (OnDispose) OnDispose();
    }

protected:
    std::function<void()> OnDispose;

private:
    bool isActive_ = true;
};

} // namespace game
