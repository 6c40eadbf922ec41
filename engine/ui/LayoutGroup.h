#pragma once
// Layout groups place their direct children inside their own rectangle (less padding), aligned
// by childAlignment. A group also reports the minimum, preferred and flexible sizes its children
// need, so an enclosing group or size fitter can size it.
#include <array>

#include "engine/ui/LayoutController.h"

namespace eng {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    template <class V>
    void describe(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A rectangle's layout sizes along one axis.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

class LayoutGroup : public LayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    template <class V>
    void describe(V& v) {
        v("padding", padding);
        v("childAlignment", childAlignment);
    }

    // Axis 0 is horizontal, 1 vertical. The rebuild computes every input along an axis (children
    // first), then sets the layout along it (parents first); horizontal before vertical.
    virtual void calculateLayoutInput(int axis) = 0;
    virtual void setLayout(int axis) = 0;
    const LayoutSizes& sizes(int axis) const { return totals_[axis]; }

protected:
    void hashSettings(LayoutHash& h) const override;
    void setTotals(int axis, LayoutSizes s) { totals_[axis] = s; }
    // Where content of the given size (padding excluded) starts along an axis, from the left or
    // the top edge, after alignment.
    float startOffset(int axis, float requiredWithoutPadding) const;
    float alignmentOnAxis(int axis) const;
    // Places a child `pos` from the left (axis 0) or top (axis 1) edge, sized when size >= 0.
    static void setChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f);

private:
    std::array<LayoutSizes, 2> totals_{};
};

// A row (horizontal) or column (vertical) of children with spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

    template <class V>
    void describe(V& v) {
        LayoutGroup::describe(v);
        v("spacing", spacing);
        v("childForceExpandWidth", childForceExpandWidth);
        v("childForceExpandHeight", childForceExpandHeight);
        v("childControlWidth", childControlWidth);
        v("childControlHeight", childControlHeight);
    }

protected:
    void hashSettings(LayoutHash& h) const override;
    void calculateAlongAxis(int axis, bool vertical);
    void setAlongAxis(int axis, bool vertical);

private:
    LayoutSizes childSizes(const RectTransform& child, int axis, bool control, bool expand) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInput(int axis) override { calculateAlongAxis(axis, false); }
    void setLayout(int axis) override { setAlongAxis(axis, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInput(int axis) override { calculateAlongAxis(axis, true); }
    void setLayout(int axis) override { setAlongAxis(axis, true); }
};

// What a rectangle asks of a layout: from its enabled layout group, overridden by an enabled
// LayoutElement's set values; preferred is never below min.
namespace LayoutUtility {
LayoutSizes sizes(const RectTransform& rect, int axis);
} // namespace LayoutUtility

} // namespace eng
