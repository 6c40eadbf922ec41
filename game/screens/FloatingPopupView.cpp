/*
 * Places a popup, keeps it within the canvas and closes it on a press elsewhere. Show in the
 * header drives the order: it records the popup in the shared slot, swaps the content, fits the
 * popup to the canvas and then starts the scale animation. While the popup updates, a press
 * outside the content switches it off, which leaves the slot pointing at it; CloseLastPopup also
 * empties the slot.
 */
#include "game/screens/FloatingPopupView.h"

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Ui.h"

ENG_REGISTER_COMPONENT(game::FloatingPopupView);

namespace game {

namespace {

struct LastPopupSlot : eng::Subsystem {
    eng::Handle<FloatingPopupView> popup;
};

LastPopupSlot& Slot() { return eng::Engine::get<LastPopupSlot>(); }

// The root counts as under itself, so a hit directly on the content's own object is inside.
bool IsUnder(const eng::Object& o, const eng::Object& root) {
    for (const eng::Object* at = &o; at; at = at->parent())
        if (at == &root) return true;
    return false;
}

// An overlay canvas is drawn straight in screen space, so its point conversion takes no camera.
const eng::Camera* CameraOf(const eng::Canvas* canvas) {
    if (!canvas || canvas->renderMode == eng::RenderMode::ScreenSpaceOverlay) return nullptr;
    return canvas->worldCamera.get();
}

} // namespace

FloatingPopupView* FloatingPopupView::LastPopup() { return Slot().popup.get(); }
void FloatingPopupView::SetLastPopup(FloatingPopupView* popup) {
    Slot().popup = popup ? eng::Handle<FloatingPopupView>(*popup) : eng::Handle<FloatingPopupView>();
}

void FloatingPopupView::CloseLastPopup() {
    if (FloatingPopupView* popup = LastPopup()) popup->ClosePopup();
    SetLastPopup(nullptr);
}

glm::vec3 FloatingPopupView::PlaceAt(std::optional<glm::vec3> position) {
    if (position) return *position;
    const glm::vec2 pointer = eng::Input::instance().pointerPosition();
    // The popup must already have its parent here, since the pointer is projected onto that
    // rectangle. If that fails, the raw pointer coordinates are used with z = 0.
    eng::Object* parent = object().parent();
    const auto* parentRect = parent ? parent->getComponent<eng::RectTransform>() : nullptr;
    eng::Canvas* canvas = object().getComponentInParent<eng::Canvas>();
    if (parentRect)
        if (auto world = eng::RectTransformUtility::screenPointToWorldPointInRectangle(
                *parentRect, pointer, CameraOf(canvas ? &canvas->rootCanvas() : nullptr)))
            return *world;
    return {pointer.x, pointer.y, 0.0f};
}

void FloatingPopupView::AppearAnimation() {
    const eng::Handle<eng::Transform> self(transform());
    eng::tween::kill(self);
    // Must start after the popup is fitted: at scale 0.2 its corners would span a fifth of the
    // final size and an overhang could be missed. OutBack overshoots 1 briefly before settling.
    eng::tween::value(eng::localScaleOf(self), glm::vec3(0.2f), glm::vec3(1.0f), 0.2f).setEase(eng::Ease::OutBack);
}

void FloatingPopupView::AdjustPositionToFitScreen() {
    eng::Canvas* parentCanvas = object().getComponentInParent<eng::Canvas>();
    auto* rect = getComponent<eng::RectTransform>();
    if (!parentCanvas || !rect) return;
    auto* canvasRect = parentCanvas->rootCanvas().getComponent<eng::RectTransform>();
    if (!canvasRect) return;
    eng::RectTransform* arrow = arrowTransform.get();
    // Taken before the rebuild and the shift, both of which can move the arrow along with the
    // popup. Afterwards x alone is put back, so the arrow still follows vertical shifts.
    const float arrowX = arrow ? arrow->transform().position().x : 0.0f;
    // The content may have just been created, so the layout is rebuilt now; otherwise the corners
    // would give the old size.
    eng::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);

    // Corners: bottom-left, top-left, top-right, bottom-right.
    auto corners = rect->worldCorners();
    const auto bounds = canvasRect->worldCorners();
    // On a canvas from 0 to 1000, a popup from 900 to 1100 gets shift.x = -100 and ends up at 800
    // to 1000.
    glm::vec3 shift(0.0f);
    if (corners[0].x < bounds[0].x) shift.x += bounds[0].x - corners[0].x;
    if (corners[0].y < bounds[0].y) shift.y += bounds[0].y - corners[0].y;
    // Right and top come last, so they win for a popup larger than the canvas.
    if (corners[2].x + shift.x > bounds[2].x) shift.x -= corners[2].x + shift.x - bounds[2].x;
    if (corners[2].y + shift.y > bounds[2].y) shift.y -= corners[2].y + shift.y - bounds[2].y;
    transform().setPosition(transform().position() + shift);

    if (arrow) {
        glm::vec3 at = arrow->transform().position();
        at.x = arrowX;
        arrow->transform().setPosition(at);
    }
}

bool FloatingPopupView::PressedOutsideContent() const {
    const eng::Object* content = popupContent ? &popupContent->object() : &object();
    // The first Down event decides, and later presses in the same frame aren't looked at. A press
    // that hits no UI counts as outside; so does one on the popup's own frame when popupContent is
    // set.
    for (const eng::PointerInput& e : eng::Input::instance().pointerEvents()) {
        if (e.phase != eng::PointerPhase::Down) continue;
        for (const eng::UiRaycastHit& hit : eng::Ui::instance().raycastAll(e.position))
            if (IsUnder(hit.object(), *content)) return false;
        return true;
    }
    return false;
}

void FloatingPopupView::update() {
    if (eng::Input::instance().pointerWentDown() && PressedOutsideContent()) ClosePopup();
}

} // namespace game
