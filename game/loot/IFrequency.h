#pragma once
// Weighted random picks: anything with a weight, a value wrapped with one, and the pick itself,
// which draws once from the engine's shared random source.
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Random.h"

namespace game {

class IFrequency {
public:
    virtual ~IFrequency() = default;
    virtual float GetFrequency() const = 0;
};

template <class T>
class SimpleFrequency : public IFrequency {
public:
    SimpleFrequency(T value, float frequency) : value(std::move(value)), frequency(frequency) {}
    float GetFrequency() const override { return frequency; }

    T value;
    float frequency = 0;
};

namespace detail {
template <class E>
float frequencyOf(const E& e) {
    if constexpr (requires { e->GetFrequency(); }) return e ? e->GetFrequency() : 0.0f;
    else return e.GetFrequency();
}
} // namespace detail

// r = (sum of weights) x one uniform draw in [0, 1]; the first item with r below its weight, r
// lowered by each weight passed; else the last item. Returns an iterator; end() for no items.
template <class R>
auto GetRandomByFrequency(R& items) -> decltype(std::begin(items)) {
    float sum = 0;
    for (const auto& e : items) sum += detail::frequencyOf(e);
    float r = sum * eng::Random::instance().value();
    auto last = std::end(items);
    for (auto it = std::begin(items); it != std::end(items); ++it) {
        const float w = detail::frequencyOf(*it);
        if (r < w) return it;
        r -= w;
        last = it;
    }
    return last;
}

} // namespace game
