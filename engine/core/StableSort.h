#pragma once
// A stable in-place sort for the short lists the engine and game keep in order (curve keys, clip
// events, canvases, offers, presets): equal elements keep their order. It takes no buffer, unlike
// std::stable_sort, whose temporary buffer trips the sanitizers' allocation check on this standard
// library.
#include <cstddef>
#include <utility>

namespace eng {

template <class Range, class Less>
void stableInsertionSort(Range& items, Less less) {
    for (std::size_t i = 1; i < items.size(); ++i)
        for (std::size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
}

} // namespace eng
