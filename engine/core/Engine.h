#pragma once
// The engine's one process-wide root. Every engine service is a Subsystem created on first use and
// torn down together by reset(), so each test starts from a clean engine.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Subsystem {
public:
    virtual ~Subsystem() = default;
};

class Engine {
public:
    // The subsystem of type T, created on first use (T needs a default constructor).
    template <class T>
    static T& get() {
        auto& slots = instance().slots_;
        const size_t id = typeId<T>();
        if (id >= slots.size()) slots.resize(id + 1, nullptr);
        if (!slots[id]) {
            auto owned = std::make_unique<T>();
            slots[id] = owned.get();
            instance().owned_.push_back(std::move(owned));
        }
        return *static_cast<T*>(slots[id]);
    }

    // The subsystem of type T if it was created, else nullptr.
    template <class T>
    static T* find() {
        auto& slots = instance().slots_;
        const size_t id = typeId<T>();
        return id < slots.size() ? static_cast<T*>(slots[id]) : nullptr;
    }

    // Destroys every subsystem, newest first.
    static void reset();
    // A number no earlier call returned: lets a subsystem tell its own ids from a predecessor's.
    static uint32_t nextSerial() { return ++instance().serial_; }

private:
    static Engine& instance();
    static size_t nextTypeId();
    template <class T>
    static size_t typeId() {
        static const size_t id = nextTypeId();
        return id;
    }

    std::vector<Subsystem*> slots_;
    uint32_t serial_ = 0;
    std::vector<std::unique_ptr<Subsystem>> owned_;
};

} // namespace eng
