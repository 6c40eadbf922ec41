#pragma once
// Draws an info-card record: name, picture (shown only with one), description, comment with its
// state switch, and one row per stat.
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/ObjectStatsData.h"
#include "game/ui/SimpleItemView.h"
#include "game/ui/UIStates.h"
#include "game/ui/UIView.h"

namespace game {

class ObjectStatsView : public UIView<ObjectStatsData> {
public:
    eng::Handle<eng::Text> nameText;
    eng::Handle<eng::Text> descriptionText;
    eng::Handle<eng::Text> commentText;
    eng::Handle<eng::Image> image;
    SimpleList paramsList;
    UIStatesBool hasCommentState;

    template <class V>
    void describe(V& v) {
        v("nameText", nameText);
        v("descriptionText", descriptionText);
        v("commentText", commentText);
        v("image", image);
        v("paramsList", paramsList);
        v("hasCommentState", hasCommentState);
    }

protected:
    void Refresh() override;
};

} // namespace game
