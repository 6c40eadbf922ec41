#pragma once
// A multicast event. Handlers run in the order they were added; duplicates are allowed. A handler
// is known by the id add returns, or, when added as object + member function, by that pair, and
// remove drops the last equal one. Each raise calls a snapshot of the list, so handlers may add or
// remove handlers (themselves included) without disturbing the raise in progress. A throwing
// handler is logged and the others still run.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"

namespace eng {

using HandlerId = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    HandlerId add(Handler handler) { return append(Key{}, std::move(handler)); }

    template <class T>
    HandlerId add(T* target, void (T::*method)(Args...)) {
        return append(Key::of(target, method), [target, method](Args... args) { (target->*method)(args...); });
    }
    template <class T>
    HandlerId add(const T* target, void (T::*method)(Args...) const) {
        return append(Key::of(target, method), [target, method](Args... args) { (target->*method)(args...); });
    }

    bool remove(HandlerId id) {
        return removeLast([id](const Entry& e) { return e.id == id; });
    }
    template <class T>
    bool remove(T* target, void (T::*method)(Args...)) {
        return removeLast([key = Key::of(target, method)](const Entry& e) { return e.key == key; });
    }
    template <class T>
    bool remove(const T* target, void (T::*method)(Args...) const) {
        return removeLast([key = Key::of(target, method)](const Entry& e) { return e.key == key; });
    }

    void raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) {
            try {
                e.handler(args...);
            } catch (...) {
                Log::error(describeCurrentException());
            }
        }
    }

    size_t size() const { return list_ ? list_->size() : 0; }
    bool empty() const { return size() == 0; }
    void clear() { list_.reset(); }

private:
    // Identity of an object + member function handler; an empty key never matches.
    struct Key {
        const void* target = nullptr;
        const std::type_info* type = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};

        template <class T, class M>
        static Key of(T* target, M method) {
            static_assert(sizeof(M) <= sizeof(Key::method));
            Key key;
            key.target = target;
            key.type = &typeid(M);
            std::memcpy(key.method.data(), &method, sizeof(M));
            return key;
        }
        bool operator==(const Key& other) const {
            return type && other.type && target == other.target && *type == *other.type && method == other.method;
        }
    };
    struct Entry {
        HandlerId id;
        Key key;
        Handler handler;
    };
    using List = std::vector<Entry>;

    HandlerId append(Key key, Handler handler) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        const HandlerId id = ++lastId_;
        next->push_back(Entry{id, key, std::move(handler)});
        list_ = std::move(next);
        return id;
    }
    template <class Match>
    bool removeLast(Match match) {
        if (!list_) return false;
        for (size_t i = list_->size(); i-- > 0;) {
            if (!match((*list_)[i])) continue;
            auto next = std::make_shared<List>(*list_);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            list_ = std::move(next);
            return true;
        }
        return false;
    }

    // Copy on write: a raise keeps the list it started with alive.
    std::shared_ptr<const List> list_;
    HandlerId lastId_ = 0;
};

} // namespace eng
