/*
 * Places root screen-space canvases over the screen and answers questions that depend on the
 * canvas hierarchy. Scale and event camera are taken from the topmost canvas, so nested canvases
 * follow its settings instead of their own. refresh() works out size, position, rotation and
 * scale, then writes only the values that differ; it runs on enabling, after the canvas has
 * registered with Ui.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Object.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"

namespace eng {

bool Canvas::isRootCanvas() const {
    const Object* p = object().parent();
    return !p || !p->getComponentInParent<Canvas>();
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    // Goes on to the top rather than stopping at the first canvas, so the last one found is the
    // root.
    for (const Object* p = object().parent(); p; p = p->parent())
        if (Canvas* c = p->getComponent<Canvas>()) root = c;
    return *root;
}

float Canvas::scaleFactor() const {
    const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    if (root.renderMode == RenderMode::WorldSpace) return 1.0f;
    const CanvasScaler* scaler = root.getComponent<CanvasScaler>();
    // A disabled scaler counts as none.
    return scaler && scaler->enabled() ? scaler->scale() : 1.0f;
}

Camera* Canvas::eventCamera() const {
    const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    switch (root.renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        // Null when no camera is set, which matches refresh() laying such a canvas out like an
        // overlay.
        return root.worldCamera.get();
    case RenderMode::WorldSpace:
        return root.worldCamera ? root.worldCamera.get() : Camera::main();
    }
    return nullptr;
}

bool Canvas::isShown() const {
    for (const Object* o = &object(); o; o = o->parent())
        for (const Canvas* c : o->getComponents<Canvas>())
            if (!c->enabled()) return false;
    return true;
}

void Canvas::refresh() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    const float scale = scaleFactor();
    const glm::vec2 screen = Screen::size();
    // The size is in canvas units: a 2250 pixel wide screen at scale 2 gives 1125, and the scale
    // brings it back to 2250.
    const glm::vec2 size = screen / scale;

    glm::vec3 position(screen * 0.5f, 0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    float worldScale = scale;
    if (const Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr) {
        const Transform& ct = cam->transform();
        position = ct.position() + ct.forward() * planeDistance;
        rotation = ct.rotation();
        const float viewHeight = cam->orthographic
                                     ? 2.0f * cam->orthographicSize
                                     : 2.0f * planeDistance * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
        // World units per pixel at the plane, times pixels per canvas unit. An orthographicSize of
        // 5 on a 2000 pixel high screen gives 10 / 2000 = 0.005, or 0.01 at scale 2.
        worldScale = viewHeight / screen.y * scale;
    }

    RectTransform& rt = rectTransform();
    const glm::vec2 zero(0.0f), half(0.5f);
    if (rt.anchorMin() != zero || rt.anchorMax() != zero) rt.setAnchors(zero, zero);
    if (rt.pivot() != half) rt.setPivot(half);
    if (rt.sizeDelta() != size) rt.setSizeDelta(size);

    Transform& t = transform();
    glm::vec3 local(worldScale);
    if (const Transform* parent = t.parent()) {
        const glm::vec3 ps = parent->lossyScale();
        // Divides out the parent's scale so the world scale comes out as computed: 1 under a
        // parent of 2 needs a local 0.5. An axis with zero scale is left undivided.
        for (int i = 0; i < 3; ++i)
            if (ps[i] != 0.0f) local[i] /= ps[i];
    }
    if (t.position() != position) t.setPosition(position);
    if (t.rotation() != rotation) t.setRotation(rotation);
    if (t.localScale() != local) t.setLocalScale(local);
}

void Canvas::forceUpdateCanvases() { Ui::instance().refreshCanvases(); }

void Canvas::onEnable() {
    Ui::instance().addCanvas(*this);
    refresh();
}

void Canvas::onDisable() {
    // Uses find because Ui may already be destroyed when the canvas is disabled.
    if (Ui* ui = Engine::find<Ui>()) ui->removeCanvas(*this);
}

} // namespace eng
