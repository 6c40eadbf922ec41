#pragma once
// Overrides the sizes a layout group reads for one child (negative = not set), or takes the child
// out of layout altogether.
#include "engine/scene/Component.h"

namespace eng {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    template <class V>
    void describe(V& v) {
        v("ignoreLayout", ignoreLayout);
        v("minWidth", minWidth);
        v("minHeight", minHeight);
        v("preferredWidth", preferredWidth);
        v("preferredHeight", preferredHeight);
        v("flexibleWidth", flexibleWidth);
        v("flexibleHeight", flexibleHeight);
    }
};

} // namespace eng
