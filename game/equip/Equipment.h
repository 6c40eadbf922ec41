#pragma once
// A piece of equipment as designers describe it (title, the slot type it fills or whether it is an
// improvement, icon, features), and one owned item of it, optionally with its own features.
#include <memory>
#include <string>

#include "game/equip/UnitFeatures.h"

namespace game {

class Equipment {
public:
    std::string title;
    std::string type;
    bool improvement = false;
    std::string icon;  // the sprite's asset key
    UnitFeatures features;

    template <class V>
    void describe(V& v) {
        v("title", title);
        v("type", type);
        v("improvement", improvement);
        v("icon", icon);
        v("features", features);
    }
};

class EquipmentItem {
public:
    std::shared_ptr<const Equipment> prototype;
    bool useCustomFeatures = false;
    UnitFeatures customFeatures;

    // The prototype's slot type; empty without a prototype.
    const std::string& type() const;
    bool IsSameType(const EquipmentItem& other) const { return type() == other.type(); }
    bool IsImprovement() const { return prototype && prototype->improvement; }
};

} // namespace game
