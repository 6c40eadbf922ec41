#pragma once
// A designer-filled table from a key to the scene objects to show: setting a key shows exactly that
// entry's objects and hides the objects of every other entry. Held as a field by views and
// screens; copies (as when a template is instantiated) take the table only, not what is shown.
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/FieldReader.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace game {

namespace Hidden {
class UIStatesBase {
public:
    virtual ~UIStatesBase() = default;
};
} // namespace Hidden

template <class TKey>
class UIStates : public Hidden::UIStatesBase {
public:
    struct UIState {
        TKey Key{};
        std::vector<eng::Handle<eng::Object>> ShowObjects;  // empty slots allowed
        template <class V>
        void describe(V& v) {
            v("Key", Key);
            v("ShowObjects", ShowObjects);
        }
    };

    std::vector<UIState> entries;
    // Raised with the shown entry's key after each real change.
    std::function<void(TKey)> OnStateChanged;

    UIStates() = default;
    UIStates(const UIStates& other) : Hidden::UIStatesBase(), entries(other.entries) {}
    UIStates& operator=(const UIStates& other) {
        if (this != &other) entries = other.entries;
        return *this;
    }

    template <class V>
    void describe(V& v) {
        v("entries", entries);
    }

    // The latest requested key, which a key without an entry never shows.
    const TKey& Value() const { return targetKey; }

    void SetState(TKey key, std::function<void()> callback = {}) {
        targetKey = key;
        targetCallback = callback;
        if (entries.empty()) return;
        if (current && *current < entries.size() && entries[*current].Key == key) return;
        size_t chosen = 0;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].Key == key) {
                chosen = i;
                break;
            }
        current = chosen;
        Show(entries[chosen]);
        const TKey shown = entries[chosen].Key;
        if (OnStateChanged) OnStateChanged(shown);
        if (callback) callback();
        // A listener or the callback asked for another key meanwhile.
        if (!(targetKey == key)) SetState(targetKey);
    }

private:
    static bool Lists(const UIState& state, const eng::Object* o) {
        for (const auto& h : state.ShowObjects)
            if (h.get() == o) return true;
        return false;
    }

    void Show(const UIState& chosen) {
        std::vector<eng::Object*> all;
        for (const UIState& e : entries)
            for (const auto& h : e.ShowObjects)
                if (eng::Object* o = h.get(); o && std::find(all.begin(), all.end(), o) == all.end()) all.push_back(o);
        // Handles: a shown object's enable hook may destroy another listed one.
        std::vector<eng::Handle<eng::Object>> handles(all.begin(), all.end());
        for (const auto& h : handles)
            if (eng::Object* o = h.get()) o->setActive(Lists(chosen, o));
    }

    TKey targetKey{};
    std::function<void()> targetCallback;
    std::optional<size_t> current;
};

using UIStatesBool = UIStates<bool>;

// Off, in progress, on.
enum class BoolWithProccess { OFF = 0, PROCCESS = 1, ON = 2 };
using UIStatesBoolWithProccess = UIStates<BoolWithProccess>;

} // namespace game

template <>
struct eng::EnumNames<game::BoolWithProccess> {
    static constexpr std::array<std::pair<std::string_view, game::BoolWithProccess>, 3> values{{
        {"OFF", game::BoolWithProccess::OFF},
        {"PROCCESS", game::BoolWithProccess::PROCCESS},
        {"ON", game::BoolWithProccess::ON},
    }};
};
