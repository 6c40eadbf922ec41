/*
 * Reports how much room a grid of equal cells needs, then sizes and places the children. The
 * horizontal pass only sizes cells; the vertical pass places them on both axes, because by then
 * the rectangle's width and height are settled. Both the size report and the placement derive the
 * column count from the same rules, and a flexible grid's height depends on the width the
 * horizontal pass gave it.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>

namespace eng {

namespace {
// Rounds up, so 7 children in lines of 3 need 3 lines. The sum is 64-bit because b may be INT_MAX,
// which would overflow an int.
int ceilDiv(int a, int b) { return b <= 0 ? a : static_cast<int>((static_cast<int64_t>(a) + b - 1) / b); }
} // namespace

void GridLayoutGroup::hashSettings(LayoutHash& h) const {
    LayoutGroup::hashSettings(h);
    h.add(startCorner);
    h.add(startAxis);
    h.add(cellSize);
    h.add(spacing);
    h.add(constraint);
    h.add(constraintCount);
}

// The plain grid shifts nothing. An override's result is in cells, so 0.5 moves a line by half of
// cell plus spacing.
float GridLayoutGroup::lineShift(int, int, int) const { return 0.0f; }

int GridLayoutGroup::fittingCells(int axis) const {
    const float step = cellSize[axis] + spacing[axis];
    // Cells that take up no room would divide by zero below; INT_MAX stands for "no limit".
    if (step <= 0.0f) return INT_MAX;
    const float paddingTotal = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // One spacing is added back because n cells have only n - 1 gaps. With width 320, cells of 100
    // and spacing 10, 330 / 110 gives 3 cells; the small extra keeps rounding from making that 2.
    const float room = rectTransform().size()[axis] - paddingTotal + spacing[axis] + 0.001f;
    const float cells = std::floor(room / step);
    // Compared as a float first, since converting a value too large for int is undefined. At least
    // one cell is reported, however small the rectangle.
    return cells >= static_cast<float>(INT_MAX) ? INT_MAX : std::max(1, static_cast<int>(cells));
}

void GridLayoutGroup::calculateLayoutInput(int axis) {
    const int n = static_cast<int>(layoutChildren().size());
    const int count = std::max(constraintCount, 1);
    const float paddingTotal = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = preferredCells = count;
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = preferredCells = ceilDiv(n, count);
        } else {
            // Flexible width asks for a roughly square grid: 10 children prefer 4 columns, while
            // the minimum stays at 1.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
    } else {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = ceilDiv(n, count);
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = count;
        } else {
            // Reads the current width, so the horizontal layout must already have been set.
            const int columns = fittingCells(0);
            minCells = columns == INT_MAX ? std::min(n, 1) : ceilDiv(n, columns);
        }
        preferredCells = minCells;
    }
    const float step = cellSize[axis] + spacing[axis];
    // Each cell brings one spacing and the last one is taken off: 3 cells of 100 with spacing 10
    // and padding 20 give 20 + 330 - 10 = 340.
    setTotals(axis, LayoutSizes{paddingTotal + step * static_cast<float>(minCells) - spacing[axis],
                                paddingTotal + step * static_cast<float>(preferredCells) - spacing[axis], 0.0f});
}

void GridLayoutGroup::setLayout(int axis) {
    const auto children = layoutChildren();
    if (axis == 0) {
        // Cells are sized in the horizontal pass; they are placed once both sizes are known.
        for (RectTransform* child : children) {
            setChildAlongAxis(*child, 0, 0.0f, cellSize.x);
            setChildAlongAxis(*child, 1, 0.0f, cellSize.y);
        }
        return;
    }
    const int n = static_cast<int>(children.size());
    // With no children, lines would be 0 and the clamps below would get a high bound under their
    // low bound, which is undefined.
    if (n == 0) return;
    const int count = std::max(constraintCount, 1);
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX) cellsY = ceilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY) cellsX = ceilDiv(n, cellsY);
    } else {
        cellsX = fittingCells(0);
        cellsY = fittingCells(1);
    }

    const bool horizontal = startAxis == Axis::Horizontal;
    const int perLine = std::max(1, horizontal ? cellsX : cellsY);
    const int lines = ceilDiv(n, perLine);
    // Counts only the cells in use, so alignment moves the filled block: 2 children in a row with
    // room for 5 give 2 columns.
    const int actualX = horizontal ? std::clamp(cellsX, 1, n) : std::clamp(cellsX, 1, lines);
    const int actualY = horizontal ? std::clamp(cellsY, 1, lines) : std::clamp(cellsY, 1, n);
    const glm::vec2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                             static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    const glm::vec2 start(startOffset(0, required.x), startOffset(1, required.y));
    const int corner = static_cast<int>(startCorner);
    // Relies on the order of Corner: odd values are on the right, values from 2 up are at the
    // bottom.
    const bool mirrorX = corner % 2 == 1, mirrorY = corner / 2 == 1;

    for (int i = 0; i < n; ++i) {
        const int line = i / perLine;
        const int inLine = i % perLine;
        // For 7 children in lines of 3, the last line holds min(3, 7 - 6) = 1.
        const int cellsInLine = std::min(perLine, n - line * perLine);
        const float along = static_cast<float>(inLine) + lineShift(line, cellsInLine, perLine);
        float x = horizontal ? along : static_cast<float>(line);
        float y = horizontal ? static_cast<float>(line) : along;
        // Mirrors after the line shift, so the shift also runs from the start corner. In 3
        // columns, column 0 becomes 2.
        if (mirrorX) x = static_cast<float>(actualX - 1) - x;
        if (mirrorY) y = static_cast<float>(actualY - 1) - y;
        setChildAlongAxis(*children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        setChildAlongAxis(*children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

} // namespace eng
