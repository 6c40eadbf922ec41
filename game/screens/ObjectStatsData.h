#pragma once
// The record an info card shows of a thing: picture, name, description, a coloured comment and
// labelled stats, with the kind of thing it describes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/FieldReader.h"
#include "game/ui/SimpleItemData.h"

namespace game {

enum class DetailItemType : int32_t { LootItem = 0, DropItem = 1, GoalItem = 2, Unit = 3, Area = 4 };

class ObjectStatsData {
public:
    ObjectStatsData(std::string icon, std::string name, std::vector<std::shared_ptr<SimpleItemData>> stats,
                    std::string description, std::string comment, DetailItemType type)
        : icon(std::move(icon)),
          name(std::move(name)),
          description(std::move(description)),
          comment(std::move(comment)),
          type(type),
          stats(std::move(stats)) {}

    std::string icon;  // sprite name; empty for none
    std::string name;
    std::string description;
    std::string comment;  // may hold colour tags; empty for none
    DetailItemType type;
    // Content is the label, AdditionalContent the value.
    std::vector<std::shared_ptr<SimpleItemData>> stats;

    // The key under which a thing of that kind is saved as presented: kind name, "_", key.
    static std::string GetPresentKey(DetailItemType type, const std::string& key);
};

} // namespace game

template <>
struct eng::EnumNames<game::DetailItemType> {
    using T = game::DetailItemType;
    static constexpr std::array<std::pair<std::string_view, T>, 5> values{{{"LootItem", T::LootItem},
                                                                          {"DropItem", T::DropItem},
                                                                          {"GoalItem", T::GoalItem},
                                                                          {"Unit", T::Unit},
                                                                          {"Area", T::Area}}};
};
