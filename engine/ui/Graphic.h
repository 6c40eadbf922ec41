#pragma once
// Base of every drawn UI element (images, texts, invisible hit areas): a colour and whether it
// takes pointer hits. Graphics under a shown canvas with an enabled raycaster are what the UI
// raycast tests; a subclass may narrow the hit test.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Camera;
class Canvas;

class Graphic : public Component {
public:
    using RequiredComponents = Requires<RectTransform>;

    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    template <class V>
    void describe(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

    RectTransform& rectTransform() const { return *getComponent<RectTransform>(); }
    // The nearest canvas on this object or a parent, or none.
    Canvas* canvas() const;
    // Whether a screen point seen through eventCamera (none for an overlay) falls on this graphic.
    virtual bool raycast(glm::vec2 screen, const Camera* eventCamera) const;

    void onEnable() override;
    void onDisable() override;
};

} // namespace eng
