#pragma once
// A text label. The text is kept exactly as given, rich-text tags included; nothing is measured
// or laid out headless.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 36;

    template <class V>
    void describe(V& v) {
        Graphic::describe(v);
        v("text", text);
        v("fontSize", fontSize);
    }
};

} // namespace eng
