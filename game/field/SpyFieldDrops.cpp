// The short-lived field objects units ask for: pickups, hit texts and hit flashes.
#include "engine/scene/Scene.h"
#include "game/field/SpyField.h"
#include "game/units/IUnitViews.h"

namespace game {

// Returns null when the field has no pickup template or no drop is passed. GiveGoalLoot relies on
// that null to hand the reward over directly.
DropViewBase* SpyField::CreateDrop(std::shared_ptr<DropData> drop, glm::vec3 position) {
    DropViewBase* prefab = dropPrefab.get();
    if (!prefab || !drop) return nullptr;
    return &drops_->Append(std::move(drop), *prefab, &transform(), position, glm::quat(1, 0, 0, 0), true);
}

IDropView* SpyField::CreateDrop(const std::shared_ptr<DropItem>& drop, std::function<void()> collectAction,
                                glm::vec3 position) {
    // Goes through the overload above, so the result is null here too on a field without a pickup
    // template.
    return CreateDrop(std::make_shared<DropData>(eng::Handle<SpyField>(*this), drop, std::move(collectAction)), position);
}

// A single unit of the money kind, or null when the field has none set.
std::shared_ptr<DropItem> SpyField::NewMoneyDrop() {
    return dropMoney ? std::make_shared<DropItem>(dropMoney, 1) : nullptr;
}

void SpyField::ShowHitInfo(const HitInfo& hit, glm::vec3 position, float size) {
    // The flash needs a damage value that is present and not zero. The text below has no such
    // test, so plain messages can be shown through it too.
    if (hit.damage && *hit.damage != 0)
        if (eng::Object* prefab = hitEffectPrefab.get())
            if (auto* effect = eng::instantiate(*prefab).getComponent<IHitEffect>()) effect->Show(position, size);
    if (eng::Object* prefab = hitInfoPrefab.get())
        if (auto* view = eng::instantiate(*prefab).getComponent<IHitInfoView>()) view->Show(hit, position, size);
}

} // namespace game
