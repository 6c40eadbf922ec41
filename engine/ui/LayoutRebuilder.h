#pragma once
// Runs layout: computes every layout group's sizes under a rectangle (children first), then lets
// size fitters and groups set sizes and places (parents first), horizontally and then vertically.
#include "engine/ui/RectTransform.h"

namespace eng {

class LayoutRebuilder {
public:
    // Lays out the rectangle's whole subtree now, so sizes and places are final on return.
    static void forceRebuildLayoutImmediate(RectTransform& root);
    // Rebuilds every layout whose inputs changed since it was last built (phase 8).
    static void rebuildChanged();
};

} // namespace eng
