#pragma once
// A UI canvas: the root of a tree of RectTransforms that is drawn and hit as one layer. A root
// canvas in a screen-space mode is laid over the virtual screen (through its camera, when it
// renders with one) and scaled by its CanvasScaler; a world-space canvas stays where it is put.
// Disabling the component hides the canvas and everything under it.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace eng {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    using RequiredComponents = Requires<RectTransform>;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher orders draw over lower ones and take pointer hits first.
    int sortingOrder = 0;
    // The camera of a screen-space-camera or world-space canvas.
    Handle<Camera> worldCamera;
    // How far in front of its camera a screen-space-camera canvas lies.
    float planeDistance = 100.0f;

    template <class V>
    void describe(V& v) {
        v("renderMode", renderMode);
        v("sortingOrder", sortingOrder);
        v("worldCamera", worldCamera);
        v("planeDistance", planeDistance);
    }

    RectTransform& rectTransform() const { return *getComponent<RectTransform>(); }
    // No canvas among the parents.
    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // Screen pixels per canvas unit, from the root canvas's scaler (1 without one).
    float scaleFactor() const;
    // The camera through which screen points reach this canvas; none for an overlay (screen
    // pixels are then world units).
    Camera* eventCamera() const;
    // This canvas and every canvas above it are enabled.
    bool isShown() const;

    // Lays a root screen-space canvas over the screen now.
    void refresh();
    // Brings every canvas up to date with the screen, scalers and cameras.
    static void forceUpdateCanvases();

    void onEnable() override;
    void onDisable() override;
};

} // namespace eng
