#pragma once
// One goal of a floor as designers describe it: what kind of carrier holds it, how many real and
// decoy markers it gets, what it yields and what it needs before it can be taken.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/loot/DropItem.h"
#include "game/mission/TargetType.h"

namespace game {

class LevelFloorGoal {
public:
    using DropKinds = std::map<std::string, std::shared_ptr<DropItemConfig>>;

    TargetType target = TargetType::EnvirementObject;
    std::vector<std::string> targetKeys;
    std::string icon;  // sprite name
    bool isMasterGoal = false;
    std::string title;
    std::string description;
    std::vector<std::shared_ptr<DropItem>> dropItems;
    std::vector<std::shared_ptr<DropItem>> requiredItems;
    int32_t targetsCount = 1;
    int32_t potentialTargetsCount = 0;
    bool isPreviosGoalRequired = false;
    bool isClearFloorRequired = false;
    bool notRequired = false;
    bool notRemoveItems = false;

    // The first drop's kind key; else the title; else the target's name and every key ("EnvirementObject_safecloset").
    std::string Key() const;
    // The title; else the first drop's kind key with a capital first letter; else Key().
    std::string Title() const;
    // The first drop's kind icon, else the goal's own icon.
    std::string PresentIcon() const;

    // Links the drop lists read from data to the drop kinds; throws eng::DataError naming the
    // file, the record and the field for an unknown kind or a count below 1.
    void Resolve(const DropKinds& kinds, const std::string& file, const std::string& record, const std::string& field);

    template <class V>
    void describe(V& v) {
        v("target", target);
        v("targetKeys", targetKeys);
        v("icon", icon);
        v("isMasterGoal", isMasterGoal);
        v("title", title);
        v("description", description);
        v("dropItems", dropRefs);
        v("requiredItems", requiredRefs);
        v("targetsCount", targetsCount);
        v("potentialTargetsCount", potentialTargetsCount);
        v("isPreviosGoalRequired", isPreviosGoalRequired);
        v("isClearFloorRequired", isClearFloorRequired);
        v("notRequired", notRequired);
        v("notRemoveItems", notRemoveItems);
    }

private:
    // A drop as written in data: its kind's key and the count.
    struct DropRef {
        std::string config;
        int32_t count = 1;
        template <class V>
        void describe(V& v) {
            v("config", config);
            v("count", count);
        }
    };
    std::vector<DropRef> dropRefs;
    std::vector<DropRef> requiredRefs;
};

} // namespace game
