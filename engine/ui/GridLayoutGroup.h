#pragma once
// Children in a grid of equal cells, filled line by line from a start corner along a start axis,
// with a free, fixed column or fixed row count. Subclasses may shift cells within their line.
#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"

namespace eng {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    template <class V>
    void describe(V& v) {
        LayoutGroup::describe(v);
        v("startCorner", startCorner);
        v("startAxis", startAxis);
        v("cellSize", cellSize);
        v("spacing", spacing);
        v("constraint", constraint);
        v("constraintCount", constraintCount);
    }

    void calculateLayoutInput(int axis) override;
    void setLayout(int axis) override;

protected:
    void hashSettings(LayoutHash& h) const override;
    // Cells to shift each cell of a line along the start axis (before the start corner mirrors
    // the grid); `line` counts from 0, `cellsInLine` is below `cellsPerLine` only for a last,
    // incomplete line.
    virtual float lineShift(int line, int cellsInLine, int cellsPerLine) const;

private:
    int fittingCells(int axis) const;
};

} // namespace eng
