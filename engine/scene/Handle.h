#pragma once
// A weak reference to a scene object, a transform or a component (or an interface one implements).
// It reads as none once its target is destroyed; keep handles, never pointers, across frames.
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace eng {

// Thrown when code reaches through a handle whose target is gone.
class MissingReference : public std::logic_error {
public:
    MissingReference() : std::logic_error("The object has been destroyed or was never set.") {}
};

template <class T>
class Handle;

template <class U>
concept HasLifeToken = requires(U& u) {
    { u.lifeToken() } -> std::convertible_to<std::weak_ptr<const void>>;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // A handle to a live target; `life` expires when the target is destroyed.
    Handle(T* target, std::weak_ptr<const void> life) : ptr_(target), life_(std::move(life)) {
        if (!ptr_) life_.reset();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*> && HasLifeToken<U>
    Handle(U& target) : Handle(static_cast<T*>(&target), target.lifeToken()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*> && HasLifeToken<U>
    Handle(U* target) : Handle(target ? static_cast<T*>(target) : nullptr,
                               target ? target->lifeToken() : std::weak_ptr<const void>()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.raw(), other.token()) {}

    // The target, or nullptr once it is destroyed.
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return !life_.expired(); }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }

    // The same target seen as U (dynamic_cast), or none.
    template <class U>
    Handle<U> as() const {
        T* t = get();
        U* u = t ? dynamic_cast<U*>(t) : nullptr;
        return u ? Handle<U>(u, life_) : Handle<U>();
    }

    const std::weak_ptr<const void>& token() const { return life_; }
    // The stored pointer without the liveness test; only for re-wrapping.
    T* raw() const { return ptr_; }

    // Destroyed targets compare equal to none, as every none does.
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T& deref() const {
        T* t = get();
        if (!t) throw MissingReference();
        return *t;
    }

    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace eng
