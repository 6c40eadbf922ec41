#pragma once
// A text label. The text is kept exactly as given, rich-text tags included; nothing is measured
// or laid out headless.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 36;
    // Where the lines sit in the rectangle, for whatever draws them.
    TextAnchor alignment = TextAnchor::UpperLeft;

    template <class V>
    void describe(V& v) {
        Graphic::describe(v);
        v("text", text);
        v("fontSize", fontSize);
        v("alignment", alignment);
    }
};

} // namespace eng
