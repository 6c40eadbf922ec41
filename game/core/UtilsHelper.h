#pragma once
// Small shared helpers: vector component edits and ground-plane conversions, rounding to pretty
// numbers, a uniform pick with a given or fresh generator, pairs to a dictionary, and deep copies
// of saved records.
#include <cstdint>
#include <iterator>
#include <map>
#include <ranges>
#include <span>
#include <string>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Random.h"
#include "engine/core/SeededRandom.h"
#include "engine/io/nrbf/DeepCopy.h"

namespace game {

class UtilsHelper {
public:
    static glm::vec3 SetX(glm::vec3 v, float x) { return {x, v.y, v.z}; }
    static glm::vec3 SetY(glm::vec3 v, float y) { return {v.x, y, v.z}; }
    static glm::vec3 SetZ(glm::vec3 v, float z) { return {v.x, v.y, z}; }
    // (x, y) laid on the ground plane: (x, 0, y).
    static glm::vec3 Plane(glm::vec2 v) { return {v.x, 0, v.y}; }
    static glm::vec3 ToVector3(glm::vec2 v, bool plane) { return plane ? Plane(v) : glm::vec3(v.x, v.y, 0); }
    // Squared length below the float just under 1e-10.
    static bool IsZero(glm::vec3 v);

    // value / factor to the nearest integer (halves to even), times factor.
    static float PrettyRound(float value, float factor);
    // 1 for 0; else the truncated decimal logarithm of |n|, plus 1.
    static int32_t CountDigitsByLog10(float n);
    // Keeps `count` leading digits, rounded to a multiple of factor times the power of ten below them.
    static float PrettyRoundFront(float value, int32_t count, float factor);

    // The element at one bounded draw in [0, size); the type's default for an empty range (the draw
    // is made all the same).
    template <std::ranges::sized_range R>
    static std::ranges::range_value_t<R> Random(const R& items, eng::SeededRandom& random) {
        const auto count = static_cast<int32_t>(std::ranges::size(items));
        const int32_t index = random.next(0, count);
        if (count == 0) return {};
        return *std::next(std::ranges::begin(items), index);
    }
    // The same with a fresh unseeded generator.
    template <std::ranges::sized_range R>
    static std::ranges::range_value_t<R> Random(const R& items) {
        eng::SeededRandom random = eng::Random::instance().fresh();
        return Random(items, random);
    }

    // In order; a later pair with an equal key replaces the earlier value.
    template <class V>
    static std::map<std::string, V> ToDict(std::span<const std::pair<std::string, V>> pairs) {
        std::map<std::string, V> out;
        for (const auto& [key, value] : pairs) out.insert_or_assign(key, value);
        return out;
    }

    // A deep copy of a saved record, a shared one or a list of them, as a text round trip makes it.
    template <class F>
    static F CloneSerializedValues(const F& value) {
        return eng::nrbf::deepCopyValue(value);
    }
};

} // namespace game
