/*
 * Turns the sizes children ask for into group totals, and the group's actual size back into child
 * positions. For rows and columns, calculateAlongAxis stores min, preferred and flexible totals,
 * and setAlongAxis later reads them for the same axis, so the calculation must come first. Both
 * treat the axis the children run along, where sizes add up, differently from the one across it,
 * where the largest child decides.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/LayoutElement.h"

namespace eng {

namespace {
// Bounds checked low first, so a low bound above the high one wins.
float clampLowFirst(float v, float low, float high) {
    if (v < low) return low;
    if (v > high) return high;
    return v;
}
} // namespace

// Starts from the first enabled group's stored totals, so those must be calculated before an
// enclosing layout asks. Without a group or element, all sizes are 0.
LayoutSizes LayoutUtility::sizes(const RectTransform& rect, int axis) {
    LayoutSizes s;
    for (const LayoutGroup* g : rect.object().getComponents<LayoutGroup>())
        if (g->enabled()) {
            s = g->sizes(axis);
            break;
        }
    for (const LayoutElement* e : rect.object().getComponents<LayoutElement>()) {
        if (!e->enabled()) continue;
        const float min = axis == 0 ? e->minWidth : e->minHeight;
        const float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        // Zero counts as set, so an element can force a size to 0; a negative value leaves the
        // group's figure.
        if (min >= 0.0f) s.min = min;
        if (preferred >= 0.0f) s.preferred = preferred;
        if (flexible >= 0.0f) s.flexible = flexible;
        // Only the first enabled element counts.
        break;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

void LayoutGroup::hashSettings(LayoutHash& h) const {
    h.add(padding.left);
    h.add(padding.right);
    h.add(padding.top);
    h.add(padding.bottom);
    h.add(childAlignment);
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    // Relies on TextAnchor running row by row in threes: MiddleRight is 5, so 5 % 3 = 2 gives 1.0
    // across and 5 / 3 = 1 gives 0.5 down.
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float requiredWithoutPadding) const {
    const float paddingTotal = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform().size()[axis];
    // Goes negative when the content is too big, so it overflows according to the alignment: 300
    // centred in 200 without padding starts at -50.
    const float surplus = available - (requiredWithoutPadding + paddingTotal);
    const float lead = static_cast<float>(axis == 0 ? padding.left : padding.top);
    return lead + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // A negative size means "keep the child's own size", which is still passed on because the call
    // below sets size and position together.
    const float s = size >= 0.0f ? size : child.size()[axis];
    child.setInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, s);
}

void HorizontalOrVerticalLayoutGroup::hashSettings(LayoutHash& h) const {
    LayoutGroup::hashSettings(h);
    h.add(spacing);
    h.add(childForceExpandWidth);
    h.add(childForceExpandHeight);
    h.add(childControlWidth);
    h.add(childControlHeight);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::childSizes(const RectTransform& child, int axis, bool control,
                                                        bool expand) const {
    LayoutSizes s;
    if (control) {
        s = LayoutUtility::sizes(child, axis);
    } else {
        // A child whose size is not controlled asks for exactly what it has, so it never shrinks
        // in the calculation.
        s.min = s.preferred = child.size()[axis];
    }
    // Force-expand gives each child at least one share of the surplus; a larger flexible value
    // stays.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::calculateAlongAxis(int axis, bool vertical) {
    const float paddingTotal = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // True when the axis is not the one the children run along: width in a column, height in a
    // row.
    const bool across = vertical != (axis == 1);
    LayoutSizes total{paddingTotal, paddingTotal, 0.0f};
    const auto children = layoutChildren();
    for (const RectTransform* child : children) {
        const LayoutSizes s = childSizes(*child, axis, control, expand);
        if (across) {
            total.min = std::max(total.min, s.min + paddingTotal);
            total.preferred = std::max(total.preferred, s.preferred + paddingTotal);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    if (!across && !children.empty()) {
        // The loop added one spacing per child, one too many: three children of 50 with spacing 10
        // sum to 180 and need 170.
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    setTotals(axis, total);
}

void HorizontalOrVerticalLayoutGroup::setAlongAxis(int axis, bool vertical) {
    const float size = rectTransform().size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float align = alignmentOnAxis(axis);
    const bool across = vertical != (axis == 1);
    const float paddingTotal = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const auto children = layoutChildren();

    if (across) {
        const float inner = size - paddingTotal;
        for (RectTransform* child : children) {
            const LayoutSizes s = childSizes(*child, axis, control, expand);
            // A flexible child may fill the inner size, others stop at their preferred size, and
            // min wins over both. With inner 180, min 20 and preferred 50, the space is 180 if
            // flexible, else 50.
            const float space = clampLowFirst(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = startOffset(axis, space);
            if (control) {
                setChildAlongAxis(*child, axis, start, space);
            } else {
                // The child keeps its size and is aligned within the space it was given.
                const float inCell = (space - child->size()[axis]) * align;
                setChildAlongAxis(*child, axis, start + inCell);
            }
        }
        return;
    }

    const LayoutSizes& total = sizes(axis);
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float perFlexible = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        // Nobody takes the surplus, so the row or column moves as a block. startOffset adds the
        // padding itself, hence it is taken off here.
        if (total.flexible == 0.0f)
            pos = startOffset(axis, total.preferred - paddingTotal);
        else
            perFlexible = surplus / total.flexible;
    }
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero. With min 100, preferred 200 and size 150, each child gets
    // half of its own step from min to preferred.
    if (total.min != total.preferred)
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);

    for (RectTransform* child : children) {
        const LayoutSizes s = childSizes(*child, axis, control, expand);
        // The flexible share is nonzero only when the size exceeds the preferred total, so it
        // comes on top of full preferred sizes.
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (control) {
            setChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float inCell = (childSize - child->size()[axis]) * align;
            setChildAlongAxis(*child, axis, pos + inCell);
        }
        // Advances by the allotted size, not the child's own, so uncontrolled children keep their
        // slots.
        pos += childSize + spacing;
    }
}

} // namespace eng
