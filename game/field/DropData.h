#pragma once
// The model of one pickup on the field: what it yields, how it looks and what runs when the player
// takes it. The field owns the pickups it spawns.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/entities/SubentityModel.h"
#include "game/loot/DropItem.h"

namespace game {

class SpyField;

class DropData : public SubentityModel<SpyField> {
public:
    DropData(eng::Handle<SpyField> owner, std::shared_ptr<DropItem> dropItem, std::function<void()> onCollect)
        : SubentityModel<SpyField>(std::move(owner)), dropItem(std::move(dropItem)), onCollect(std::move(onCollect)) {}

    std::string spriteCustom;  // empty: none
    bool isViewOnly = false;
    float scaling = 1.0f;
    // Taken at once when the living player stands this close at spawn.
    std::optional<float> startCollectRadius;
    std::shared_ptr<DropItem> dropItem;  // none: a pickup that only runs onCollect
    std::function<void()> onCollect;

    // The custom sprite, else the drop kind's icon, else empty.
    std::string icon() const {
        if (!spriteCustom.empty()) return spriteCustom;
        return dropItem && dropItem->config ? dropItem->config->icon : std::string();
    }
};

} // namespace game
