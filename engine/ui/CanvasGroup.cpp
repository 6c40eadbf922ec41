/*
 * Answers alpha, interaction and raycast queries by one walk from the object up through its
 * parents, in which disabled groups are skipped.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Object.h"

namespace eng {

namespace {
// Stops at the first enabled group that fails the test; with no groups the result is true.
template <class F>
bool allGroups(const Object& o, F&& test) {
    for (const Object* p = &o; p; p = p->parent())
        for (const CanvasGroup* g : p->getComponents<CanvasGroup>())
            if (g->enabled() && !test(*g)) return false;
    return true;
}
} // namespace

float CanvasGroup::effectiveAlpha(const Object& o) {
    float a = 1.0f;
    allGroups(o, [&](const CanvasGroup& g) {
        a *= g.alpha;
        // Never stops the walk, so nested alphas of 0.5 and 0.5 give 0.25.
        return true;
    });
    return a;
}

bool CanvasGroup::allowsInteraction(const Object& o) {
    return allGroups(o, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::allowsRaycasts(const Object& o) {
    return allGroups(o, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

} // namespace eng
