#pragma once
// A character's equipment list: one item per slot type, plus the improvements it collected.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/equip/Equipment.h"
#include "game/equip/UnitFeatures.h"

namespace game {

class UnitInventoryAbility : public eng::Component {
public:
    void Initialization();
    const std::vector<std::shared_ptr<EquipmentItem>>& GetEquipment() const { return equipment; }
    // An improvement joins the improvements; any other item replaces the items of its type.
    void AppendEquipment(std::shared_ptr<EquipmentItem> item);
    // The item of the same type, or with `orEmptyEquipment` a new empty one; else none.
    std::shared_ptr<EquipmentItem> GetEquipmentItemToReplace(const EquipmentItem& item, bool orEmptyEquipment) const;
    UnitFeatures GetFeatures() const { return {}; }
    void Revive() { Initialization(); }

    void onEnable() override;

    bool useInitFeatures = false;
    UnitFeatures initfeatures;
    std::vector<std::shared_ptr<EquipmentItem>> equipment;
    std::vector<std::shared_ptr<EquipmentItem>> improvements;

    template <class V>
    void describe(V& v) {
        v("useInitFeatures", useInitFeatures);
        v("initfeatures", initfeatures);
    }

private:
    bool initialised = false;
};

} // namespace game
