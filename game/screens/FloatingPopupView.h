#pragma once
// A popup that floats over a screen next to the thing it tells about: it holds one content view
// made from a template, keeps itself inside the canvas while its arrow still points at the thing,
// and closes on a press outside its content. Closed popups are switched off, not destroyed. The
// popup opened last is remembered, so a screen can close it from anywhere.
#include <optional>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ElementManager.h"
#include "game/ui/ModelRef.h"
#include "game/ui/SimpleNavigation.h"
#include "game/ui/UIViewBase.h"

namespace game {

class FloatingPopupView : public eng::Component {
public:
    eng::Handle<eng::RectTransform> popupContent;
    eng::Handle<UIViewBase> activeView;
    eng::Handle<eng::RectTransform> arrowTransform;
    float yOffset = 0.5f;

    template <class V>
    void describe(V& v) {
        v("popupContent", popupContent);
        v("arrowTransform", arrowTransform);
        v("yOffset", yOffset);
    }

    // Called on the popup template: a copy under the top screen, placed yOffset above the position
    // (the pointer's when none), showing the content. None without a navigation.
    template <class TView, class TModel = typename TView::ModelType>
    FloatingPopupView* ShowFromPrefab(TView& contentPrefab, ModelRef<TModel> model, std::optional<glm::vec3> position);
    // Replaces the content with a new one made from the template and shows the model in it.
    template <class TView, class TModel = typename TView::ModelType>
    TView* Show(TView& contentPrefab, ModelRef<TModel> model);

    void ClosePopup() { object().setActive(false); }
    static void CloseLastPopup();
    // The popup opened last, while it exists (closed or not).
    static FloatingPopupView* LastPopup();
    void AdjustPositionToFitScreen();

    void update() override;

private:
    static void SetLastPopup(FloatingPopupView* popup);
    // Where the popup goes: the given point, else where the pointer is, on the parent's plane.
    glm::vec3 PlaceAt(std::optional<glm::vec3> position);
    void AppearAnimation();
    // This frame's first press hit nothing inside the content.
    bool PressedOutsideContent() const;
};

// ---- templates ----

template <class TView, class TModel>
FloatingPopupView* FloatingPopupView::ShowFromPrefab(TView& contentPrefab, ModelRef<TModel> model,
                                                     std::optional<glm::vec3> position) {
    SimpleNavigation* navigation = SimpleNavigation::Instance();
    if (!navigation) return nullptr;
    eng::Transform* parent = &navigation->Content();
    if (auto* top = dynamic_cast<eng::Component*>(navigation->LastScreen())) parent = &top->transform();
    FloatingPopupView& popup = ElementManager::Instance().InstantiateElement(parent, *this);
    popup.transform().setPosition(popup.PlaceAt(position) + popup.yOffset * glm::vec3(0.0f, 1.0f, 0.0f));
    popup.object().setActive(true);
    popup.Show(contentPrefab, std::move(model));
    return &popup;
}

template <class TView, class TModel>
TView* FloatingPopupView::Show(TView& contentPrefab, ModelRef<TModel> model) {
    SetLastPopup(this);
    if (UIViewBase* old = activeView.get()) ElementManager::Instance().RemoveElement(*old, true);
    eng::Transform* parent = popupContent ? &popupContent->transform() : &transform();
    TView& view = ElementManager::Instance().InstantiateElement(parent, contentPrefab);
    activeView = eng::Handle<UIViewBase>(view);
    view.SetModel(std::move(model), true);
    AdjustPositionToFitScreen();
    AppearAnimation();
    return &view;
}

} // namespace game
