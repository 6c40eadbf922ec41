#pragma once
// Picks for contract generation: by difficulty band from a table, by weight, and the distinct
// entries of a table.
#include <algorithm>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Random.h"
#include "engine/core/SeededRandom.h"
#include "game/loot/IFrequency.h"

namespace game {

// One row of a difficulty table: its band and the configurations it offers.
template <class T>
struct DiffValue {
    glm::vec2 range{0.0f, 1.0f};
    std::vector<T> configs;

    template <class V>
    void describe(V& v) {
        v("range", range);
        v("configs", configs);
    }
    bool IsPassed(float value) const { return range.x <= value && value <= range.y; }
};

class ContractStatic {
public:
    using IFrequency = game::IFrequency;

    // The configurations of every row whose band holds the value (of every row when none does),
    // one picked by a single draw of the generator (a fresh one when none is given); none for an
    // empty table.
    template <class T>
    static const T* GetValueByDiff(const std::vector<DiffValue<T>>& table, float value,
                                   eng::SeededRandom* generator = nullptr) {
        std::vector<const T*> joined;
        const bool anyPassed = std::any_of(table.begin(), table.end(), [&](const auto& d) { return d.IsPassed(value); });
        for (const auto& row : table)
            if (!anyPassed || row.IsPassed(value))
                for (const auto& c : row.configs) joined.push_back(&c);
        eng::SeededRandom fresh = generator ? eng::SeededRandom(0) : eng::Random::instance().fresh();
        eng::SeededRandom& random = generator ? *generator : fresh;
        const int32_t index = random.next(0, static_cast<int32_t>(joined.size()));
        return joined.empty() ? nullptr : joined[static_cast<size_t>(index)];
    }

    // The weighted pick of IFrequency; none for an empty list.
    template <class R>
    static auto GetRandom(R& items) {
        return GetRandomByFrequency(items);
    }

    // The distinct configurations of every row, first seen first, compared by equal.
    template <class T, class Same>
    static std::vector<const T*> AllValues(const std::vector<DiffValue<T>>& table, Same same) {
        std::vector<const T*> out;
        for (const auto& row : table)
            for (const auto& c : row.configs)
                if (std::none_of(out.begin(), out.end(), [&](const T* seen) { return same(*seen, c); })) out.push_back(&c);
        return out;
    }
};

} // namespace game
