/*
 * Copies an info record into the card's widgets, skipping unset texts and images.
 */
#include "game/screens/ObjectStatsView.h"

#include "engine/data/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(game::ObjectStatsView);

namespace game {

void ObjectStatsView::Refresh() {
    const auto model = Model();
    if (!model) return;
    if (eng::Text* t = nameText.get()) t->text = model->name;
    if (eng::Image* i = image.get()) {
        i->overrideSprite = model->icon;
        // Switched both ways, so a card reused for a record with a picture shows it again after
        // one without.
        i->object().setActive(!model->icon.empty());
    }
    if (eng::Text* t = descriptionText.get()) t->text = model->description;
    if (eng::Text* t = commentText.get()) t->text = model->comment;
    hasCommentState.SetState(!model->comment.empty());
    paramsList.SetModeles(model->stats);
}

} // namespace game
