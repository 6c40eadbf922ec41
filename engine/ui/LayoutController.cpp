/*
 * Enrols layout controllers with the UI, picks the children that take part in layout, and
 * condenses everything a layout depends on into one hash. The rebuilder compares that hash with
 * the one stored after the last build to decide whether to lay out again.
 */
#include "engine/ui/LayoutController.h"

#include "engine/scene/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Ui.h"

namespace eng {

namespace {
void hashElement(LayoutHash& h, const Object& o) {
    // Disabled elements add nothing, so switching one on or off changes the hash.
    for (const LayoutElement* e : o.getComponents<LayoutElement>()) {
        if (!e->enabled()) continue;
        h.add(e->ignoreLayout);
        h.add(e->minWidth);
        h.add(e->minHeight);
        h.add(e->preferredWidth);
        h.add(e->preferredHeight);
        h.add(e->flexibleWidth);
        h.add(e->flexibleHeight);
    }
}

void hashRect(LayoutHash& h, const RectTransform& r) {
    h.add(r.size());
    h.add(r.pivot());
    h.add(r.anchorMin());
    h.add(r.anchorMax());
}
} // namespace

void LayoutController::onEnable() {
    // Forces a build after enabling, even if the hash still matches the stored one.
    built_ = false;
    Ui::instance().addLayout(*this);
}

void LayoutController::onDisable() {
    if (Ui* ui = Engine::find<Ui>()) ui->removeLayout(*this);
}

std::vector<RectTransform*> LayoutController::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : object().children()) {
        if (!child->activeInHierarchy()) continue;
        RectTransform* r = child->getComponent<RectTransform>();
        if (!r) continue;
        // One enabled element with ignoreLayout is enough to drop the child, whatever its other
        // elements say.
        bool ignored = false;
        for (const LayoutElement* e : child->getComponents<LayoutElement>())
            if (e->enabled() && e->ignoreLayout) ignored = true;
        if (!ignored) out.push_back(r);
    }
    return out;
}

uint64_t LayoutController::signature() const {
    LayoutHash h;
    hashSettings(h);
    hashRect(h, rectTransform());
    hashElement(h, object());
    for (const auto& child : object().children()) {
        // The address, added in child order, makes replaced or reordered children show up as a
        // change.
        h.add(child.get());
        h.add(child->activeSelf());
        if (const RectTransform* r = child->getComponent<RectTransform>()) hashRect(h, *r);
        hashElement(h, *child);
    }
    return h.value();
}

} // namespace eng
