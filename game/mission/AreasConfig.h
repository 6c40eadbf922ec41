#pragma once
// The areas of the city in play order: each with its look, the reputation needed to finish it, a
// star cap on contract quality and the difficulty range its contracts draw from. Designer data:
// {"areas": [...]}; loading refuses an empty list, a reputationTarget <= 0 and a reversed range.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"

namespace game {

class AreasConfig {
public:
    struct AreaInfo {
        std::string icon;  // sprite name
        std::string name;
        eng::Color color;  // the floors' ambient light
        int32_t reputationTarget = 1;
        int32_t starsMax = 0;  // <= 0: no cap
        glm::vec2 difficultyRange{0.0f, 1.0f};

        template <class V>
        void describe(V& v) {
            v("icon", icon);
            v("name", name);
            v("color", color);
            v("reputationTarget", reputationTarget);
            v("starsMax", starsMax);
            v("difficultyRange", difficultyRange);
        }
    };

    std::vector<AreaInfo> areas;

    template <class V>
    void describe(V& v) {
        v("areas", areas);
    }

    static std::shared_ptr<AreasConfig> Load(const std::string& relativePath);

    int32_t GetAreasCount() const { return static_cast<int32_t>(areas.size()); }
    // The area of that number; a number past the end gives the last, below 0 the first; none
    // without areas.
    const AreaInfo* GetAreaByNum(int32_t num) const;
    // The reputation targets of every area before that one, summed.
    int64_t GetPreviousReputation(int32_t areaIndex) const;
    // The area's position in the list, or -1.
    int32_t GetIndex(const AreaInfo& area) const;
};

} // namespace game
