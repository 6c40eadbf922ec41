#pragma once
// Small builders for UI trees in tests: canvases, rectangles, buttons and pointer recorders.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A root overlay canvas over the whole screen, with a scaler and (by default) a raycaster.
inline eng::Canvas& makeCanvas(const std::string& name, int sortingOrder = 0, bool raycaster = true) {
    eng::Object& o = eng::createObject(name);
    auto& canvas = o.addComponent<eng::Canvas>();
    canvas.sortingOrder = sortingOrder;
    o.addComponent<eng::CanvasScaler>();
    if (raycaster) o.addComponent<eng::GraphicRaycaster>();
    canvas.refresh();
    return canvas;
}

// A rectangle under parent, anchored at one point (anchorMin = anchorMax = anchor).
inline eng::RectTransform& makeRect(eng::Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                                    glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
    eng::Object& o = eng::createObject(name);
    o.setParent(&parent, false);
    auto& r = o.addComponent<eng::RectTransform>();
    r.setAnchors(anchor, anchor);
    r.setPivot(pivot);
    r.setSizeDelta(size);
    r.setAnchoredPosition(pos);
    return r;
}

// A button with an image, in screen pixels of a scale-1 overlay canvas (bottom-left anchored).
inline eng::Button& makeButton(eng::Object& parent, const std::string& name, glm::vec2 bottomLeft, glm::vec2 size) {
    eng::RectTransform& r = makeRect(parent, name, {0, 0}, bottomLeft, size, {0, 0});
    r.object().addComponent<eng::Image>();
    return r.object().addComponent<eng::Button>();
}

// Records the pointer events it receives.
class PointerLog : public eng::Component,
                   public eng::PointerDownHandler,
                   public eng::DragHandler,
                   public eng::PointerUpHandler {
public:
    struct Entry {
        std::string kind;
        glm::vec2 position;
        glm::vec2 delta;
        glm::vec2 pressPosition;
        const eng::Camera* camera;
    };
    std::vector<Entry> entries;
    void onPointerDown(const eng::PointerEventData& e) override { add("down", e); }
    void onDrag(const eng::PointerEventData& e) override { add("drag", e); }
    void onPointerUp(const eng::PointerEventData& e) override { add("up", e); }

private:
    void add(const char* kind, const eng::PointerEventData& e) {
        entries.push_back({kind, e.position, e.delta, e.pressPosition, e.pressEventCamera});
    }
};

} // namespace uitest
