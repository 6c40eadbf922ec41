#pragma once
// Scales a root canvas with the screen: one canvas unit is screen width / reference width pixels,
// so layouts made for the reference resolution fill any screen's width.
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"

namespace eng {

class CanvasScaler : public Component {
public:
    using RequiredComponents = Requires<Canvas>;

    glm::vec2 referenceResolution{1125.0f, 2200.0f};

    template <class V>
    void describe(V& v) {
        v("referenceResolution", referenceResolution);
    }

    // Screen pixels per canvas unit (1 for a reference width that is not positive).
    float scale() const;
};

} // namespace eng
