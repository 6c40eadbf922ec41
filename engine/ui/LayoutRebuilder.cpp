/*
 * Lays out a subtree in two passes, width and then height, and finds which subtrees need it by
 * comparing each controller's current signature with the stored one.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Ui.h"

namespace eng {

namespace {

// Lists parents before their children; walking the list backwards therefore visits children first.
// Inactive branches are left out whole.
void collect(Object& o, std::vector<Object*>& out) {
    if (!o.activeInHierarchy()) return;
    out.push_back(&o);
    for (const auto& child : o.children()) collect(*child, out);
}

template <class T>
std::vector<T*> enabledOn(const Object& o) {
    std::vector<T*> out;
    for (T* c : o.getComponents<T>())
        if (c->enabled()) out.push_back(c);
    return out;
}

bool hasEnabledGroup(const Object& o) { return !enabledOn<LayoutGroup>(o).empty(); }

} // namespace

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<Object*> nodes;
    collect(root.object(), nodes);
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            for (LayoutGroup* g : enabledOn<LayoutGroup>(**it)) g->calculateLayoutInput(axis);
        for (Object* o : nodes) {
            // Fitters go before groups on the same object, so the group places children in the
            // fitted rectangle.
            for (ContentSizeFitter* f : enabledOn<ContentSizeFitter>(*o)) f->setLayout(axis);
            for (LayoutGroup* g : enabledOn<LayoutGroup>(*o)) g->setLayout(axis);
        }
    }
    for (Object* o : nodes)
        for (LayoutController* c : o->getComponents<LayoutController>()) {
            // Taken after both passes, because layout itself changes sizes that are hashed; an
            // earlier value would trigger another rebuild.
            c->builtSignature_ = c->signature();
            c->built_ = true;
        }
}

void LayoutRebuilder::rebuildChanged() {
    Ui* ui = Engine::find<Ui>();
    if (!ui) return;
    for (LayoutController* c : ui->layoutControllers()) {
        if (!c->isActiveAndEnabled()) continue;
        // Also skips controllers already rebuilt in this loop through an earlier root, as their
        // signatures now match.
        if (c->built_ && c->signature() == c->builtSignature_) continue;
        // Start from the outermost group of an unbroken chain, whose sizes depend on this one.
        Object* root = &c->object();
        while (root->parent() && hasEnabledGroup(*root->parent()) && root->parent()->getComponent<RectTransform>())
            root = root->parent();
        forceRebuildLayoutImmediate(*root->getComponent<RectTransform>());
    }
}

} // namespace eng
