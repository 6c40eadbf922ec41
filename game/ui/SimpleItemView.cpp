/*
 * Copies an item's data into whichever widgets are set, and passes button clicks to the item's own
 * callback.
 */
#include "game/ui/SimpleItemView.h"

#include "engine/data/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(game::SimpleItemView);

namespace game {

void SimpleItemView::Refresh() {
    const auto item = Model();
    if (!item) return;
    if (eng::Text* t = contentText.get()) t->text = item->Content;
    if (eng::Text* t = additionalContentText.get()) t->text = item->AdditionalContent;
    if (eng::Object* o = activeIndicator.get()) o->setActive(item->IsActive);
    if (eng::Image* i = image.get()) i->overrideSprite = item->Image;
    stateProgress.SetState(item->IsActive);
}

void SimpleItemView::OnClickButton() {
    // The local copy keeps the item alive through the callback, even if that gives the view
    // another model.
    const auto item = Model();
    if (item && item->OnClick) item->OnClick(item);
}

void SimpleItemView::awake() {
    if (eng::Button* b = button.get()) clickHandler_ = b->onClick.add([this] { OnClickButton(); });
}

void SimpleItemView::onDestroy() {
    // The handler captures this, so it is removed before the view goes; the button may already be
    // gone.
    if (eng::Button* b = button.get(); b && clickHandler_) b->onClick.remove(clickHandler_);
}

} // namespace game
