#pragma once
// The ring shown where something was detected: it fades in while its rings close in, then shrinks
// away and removes itself. It alerts nobody.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

class ISpyField;

class DetectIndicator : public eng::Component {
public:
    eng::Handle<eng::CanvasGroup> canvas;
    eng::Handle<eng::Image> baseImage;
    eng::Handle<eng::Image> borderImage;
    float baseRadius = 1.0f;
    float showTime = 1.0f;

    void Push(ISpyField& field, float radius);

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("canvas", canvas);
        v("baseImage", baseImage);
        v("borderImage", borderImage);
        v("baseRadius", baseRadius);
        v("showTime", showTime);
    }
};

} // namespace game
