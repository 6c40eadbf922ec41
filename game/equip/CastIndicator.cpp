/*
 * Applies one state to the objects, the charge displays and the renderer's material, each part
 * skipped when its switch is off or its handle is empty. Waking goes through the same path with
 * inactive and zero charge.
 */
#include "game/equip/CastIndicator.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace game {

void CastIndicator::awake() { CastIndicatorStatic::Set(this, false, 0.0f); }

void CastIndicatorStatic::Set(CastIndicator* indicator, bool active, std::optional<float> value) {
    if (!indicator) return;
    if (indicator->useObjectEnabling) {
        if (indicator->customObjects.empty()) {
            indicator->object().setActive(active);
        } else {
            for (const auto& o : indicator->customObjects)
                if (eng::Object* obj = o.get()) obj->setActive(active);
        }
    }
    if (value) {
        if (eng::Image* image = indicator->valueImage.get()) image->setFillAmount(*value);
        if (eng::Transform* t = indicator->valueByScale.get()) t->setLocalScale(glm::vec3(*value));
    }
    if (indicator->useMaterialChange)
        if (eng::Renderer* r = indicator->renderer.get()) {
            // Captured once, before the first swap. Since waking already passes inactive, the
            // active material is not recorded here as the base.
            if (!indicator->baseMaterial) indicator->baseMaterial = r->sharedMaterial();
            r->setSharedMaterial(active ? indicator->activeMaterial : indicator->baseMaterial);
        }
}

} // namespace game
