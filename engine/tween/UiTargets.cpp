/*
 * Builds tween targets whose getter and setter capture the handle and resolve it at every call, so
 * a component that has gone is never dereferenced: reads then give a default and writes do
 * nothing.
 */
#include "engine/tween/UiTargets.h"

namespace eng {

TweenTarget<float> alphaOf(const Handle<CanvasGroup>& group) {
    return TweenTarget<float>(
        group,
        [group] {
            const CanvasGroup* g = group.get();
            return g ? g->alpha : 0.0f;
        },
        [group](const float& a) {
            if (CanvasGroup* g = group.get()) g->alpha = a;
        });
}

TweenTarget<Color> colorOf(const Handle<Graphic>& graphic) {
    return TweenTarget<Color>(
        graphic,
        [graphic] {
            const Graphic* g = graphic.get();
            return g ? g->color : Color();
        },
        [graphic](const Color& c) {
            if (Graphic* g = graphic.get()) g->color = c;
        });
}

} // namespace eng
