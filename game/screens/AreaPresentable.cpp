/*
 * Wraps an area as a presentable whose key and card are built by two callbacks.
 */
#include "game/screens/AreaPresentable.h"

#include "engine/core/Format.h"

namespace game {

// Both callbacks hold their own copy of the area, so they don't depend on the caller's reference
// living on.
std::shared_ptr<IPresentable> AreaPresentable::AsPresentable(const AreasConfig::AreaInfo& area) {
    return std::make_shared<Presentable>(
        [area] { return ObjectStatsData::GetPresentKey(DetailItemType::Area, area.name); },
        [area] {
            auto stars = std::make_shared<SimpleItemData>();
            stars->Content = "Max Stars";
            // A maximum of 0 or below is shown as 5; 3 stays 3.
            stars->AdditionalContent = eng::format("{0}", area.starsMax > 0 ? area.starsMax : 5);
            const std::string comment =
                "<color=#" + eng::colorHex(area.color.r, area.color.g, area.color.b) + ">New Location</color>";
            return std::make_shared<ObjectStatsData>(area.icon, area.name,
                                                     std::vector<std::shared_ptr<SimpleItemData>>{stars}, "", comment,
                                                     DetailItemType::Area);
        },
        0);
}

} // namespace game
