#pragma once
// Collection helpers used across the UI code.
#include <concepts>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace game {

class UIHelpers {
public:
    // Calls the action on each element in order. An exception from the action goes on to the
    // caller after the iteration state is released.
    template <class Range, class Action>
        requires std::invocable<Action&, decltype(*std::begin(std::declval<Range&>()))>
    static void ForEach(Range&& items, Action&& action) {
        for (auto&& item : items) action(item);
    }

    // The same with a running index from 0.
    template <class Range, class Action>
        requires(!std::invocable<Action&, decltype(*std::begin(std::declval<Range&>()))> &&
                 std::invocable<Action&, decltype(*std::begin(std::declval<Range&>())), int>)
    static void ForEach(Range&& items, Action&& action) {
        int index = 0;
        for (auto&& item : items) action(item, index++);
    }

    // The stored value when the key is present, else the default.
    template <class Map, class Key>
    static typename std::remove_cvref_t<Map>::mapped_type GetOrDefault(const Map& map, const Key& key,
                                                                      typename std::remove_cvref_t<Map>::mapped_type fallback) {
        const auto it = map.find(key);
        return it == map.end() ? fallback : it->second;
    }
};

} // namespace game
