#pragma once
// The designer's keyed lists: an empty key takes the first entry; otherwise the first entry whose
// key equals it exactly, or none.
#include <string_view>
#include <vector>

namespace game {

template <class T, class Key>
T* FindByKey(std::vector<T>& items, std::string_view key, Key T::*member) {
    if (key.empty()) return items.empty() ? nullptr : &items.front();
    for (T& item : items)
        if (std::string_view(item.*member) == key) return &item;
    return nullptr;
}

template <class T, class Key>
const T* FindByKey(const std::vector<T>& items, std::string_view key, Key T::*member) {
    return FindByKey(const_cast<std::vector<T>&>(items), key, member);
}

} // namespace game
