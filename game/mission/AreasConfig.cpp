/*
 * Loads the area list, checking it once, and answers lookups by number, by summed reputation and
 * by address. After a successful load the list has at least one area, so the clamped lookup gives
 * a real area for whatever number it gets.
 */
#include "game/mission/AreasConfig.h"

#include <algorithm>

#include "engine/data/Assets.h"
#include "engine/data/DataError.h"

namespace game {

std::shared_ptr<AreasConfig> AreasConfig::Load(const std::string& relativePath) {
    auto config = std::make_shared<AreasConfig>(eng::Assets::readRecord<AreasConfig>(relativePath, "AreasConfig"));
    if (config->areas.empty()) throw eng::DataError(relativePath, "AreasConfig", "areas", "no areas");
    for (size_t i = 0; i < config->areas.size(); ++i) {
        const AreaInfo& a = config->areas[i];
        // Errors name the area, or its position such as areas[2] when it has no name.
        const std::string record = a.name.empty() ? "areas[" + std::to_string(i) + "]" : a.name;
        if (a.reputationTarget <= 0)
            throw eng::DataError(relativePath, record, "reputationTarget", "must be above 0");
        if (a.difficultyRange.x > a.difficultyRange.y)
            throw eng::DataError(relativePath, record, "difficultyRange", "a reversed range");
    }
    return config;
}

const AreasConfig::AreaInfo* AreasConfig::GetAreaByNum(int32_t num) const {
    if (areas.empty()) return nullptr;
    return &areas[static_cast<size_t>(std::clamp(num, 0, GetAreasCount() - 1))];
}

int64_t AreasConfig::GetPreviousReputation(int32_t areaIndex) const {
    // The sum is 64-bit because several 32-bit targets could overflow an int32_t. Targets 10, 20
    // and 30 with index 2 give 30.
    int64_t sum = 0;
    for (int32_t i = 0; i < areaIndex; ++i)
        if (const AreaInfo* a = GetAreaByNum(i)) sum += a->reputationTarget;
    return sum;
}

int32_t AreasConfig::GetIndex(const AreaInfo& area) const {
    // Compares addresses, not contents, so a copy of a listed area gives -1.
    for (size_t i = 0; i < areas.size(); ++i)
        if (&areas[i] == &area) return static_cast<int32_t>(i);
    return -1;
}

} // namespace game
