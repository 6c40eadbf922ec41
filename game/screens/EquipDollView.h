#pragma once
// The equipment doll: the chosen melee weapon and gun in their own cells, everything else in a
// list, and a warning state when some of the last run's equipment is gone.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/loot/LootItem.h"
#include "game/screens/LootView.h"
#include "game/ui/UIStates.h"
#include "game/ui/UIView.h"

namespace game {

class EquipInfo {
public:
    enum class Status : int32_t { None = 0, Ready = 1, Warning = 2 };

    EquipInfo(std::vector<std::shared_ptr<LootItem>> equipment, Status status)
        : equipment(std::move(equipment)), status(status) {}
    EquipInfo(std::vector<std::shared_ptr<LootItem>> equipment, bool isWarning)
        : EquipInfo(std::move(equipment), isWarning ? Status::Warning : Status::None) {}

    std::vector<std::shared_ptr<LootItem>> equipment;
    Status status = Status::None;
};

class EquipDollView : public UIView<EquipInfo> {
public:
    eng::Handle<LootView> meleeItem;
    eng::Handle<LootView> shootItem;
    LootList otherItems;
    // 0 or less: no limit.
    int32_t otherItemsLimit = 0;
    UIStates<EquipInfo::Status> state;

    template <class V>
    void describe(V& v) {
        v("meleeItem", meleeItem);
        v("shootItem", shootItem);
        v("otherItems", otherItems);
        v("otherItemsLimit", otherItemsLimit);
        v("state", state);
    }

protected:
    void Refresh() override;
};

} // namespace game

template <>
struct eng::EnumNames<game::EquipInfo::Status> {
    using T = game::EquipInfo::Status;
    static constexpr std::array<std::pair<std::string_view, T>, 3> values{
        {{"None", T::None}, {"Ready", T::Ready}, {"Warning", T::Warning}}};
};
