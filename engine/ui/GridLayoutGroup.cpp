/*
 * Measures and places children in equal cells. The horizontal measuring step comes first because
 * it runs the base class step before the children are counted. In flexible mode the vertical
 * measuring step reads the group's width, so widths must be set by then. The horizontal layout
 * step only sizes the cells, and the vertical one positions them on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/render/RectTransform.h"

namespace engine {

namespace {

// Rounds up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows, and 0 children give 0.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren_.size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum stays at
        // 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = padding_.Horizontal();
    // Every column brings one spacing and the last is taken off: 3 columns of 100 with spacing 10
    // give 330 - 10 = 320, plus padding.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren_.size());
    int minRows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        float width = SizeOf(0);
        // Adding one spacing makes up for the last cell having none: an inner width of 320 gives
        // 330 / 110 = 3 columns. The 0.001 keeps rounding from losing a column that fits exactly.
        int columns = std::max(1, static_cast<int>(std::floor((width - padding_.Horizontal() + spacing_.x + 0.001f) /
                                                              (cellSize_.x + spacing_.x))));
        minRows = CeilDiv(count, columns);
    }
    float minSpace = padding_.Vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int count = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes first; positions once both axes are known (a cell is not moved in
        // between, so a grid laid out again where it stands changes nothing).
        for (RectTransform* child : rectChildren_) {
            SetChildSizeAlongAxis(*child, 0, cellSize_.x);
            SetChildSizeAlongAxis(*child, 1, cellSize_.y);
        }
        return;
    }
    // Besides saving work, this keeps the clamps below from getting an upper bound of 0 under a
    // lower bound of 1.
    if (count == 0) return;
    float width = SizeOf(0), height = SizeOf(1);
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        if (count > columns) rows = CeilDiv(count, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        if (count > rows) columns = CeilDiv(count, rows);
    } else {
        columns = cellSize_.x + spacing_.x <= 0.0f
                      ? INT_MAX
                      : std::max(1, static_cast<int>(std::floor((width - padding_.Horizontal() + spacing_.x + 0.001f) /
                                                                (cellSize_.x + spacing_.x))));
        rows = cellSize_.y + spacing_.y <= 0.0f
                   ? INT_MAX
                   : std::max(1, static_cast<int>(std::floor((height - padding_.Vertical() + spacing_.y + 0.001f) /
                                                             (cellSize_.y + spacing_.y))));
    }
    int perRow = columns;
    // Only occupied columns and rows count towards alignment: 5 children with 4 fixed rows get 2
    // columns and fill 3 rows, so the block is aligned as 3 rows high.
    int actualColumns = std::clamp(columns, 1, count);
    int actualRows = std::clamp(rows, 1, CeilDiv(count, perRow));
    Vector2 required{actualColumns * cellSize_.x + (actualColumns - 1) * spacing_.x,
                     actualRows * cellSize_.y + (actualRows - 1) * spacing_.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 3 cells per row, index 4 lands in column 1, row 1.
        int column = i % perRow, row = i / perRow;
        SetChildAlongAxis(*rectChildren_[i], 0, start.x + (cellSize_.x + spacing_.x) * column, cellSize_.x);
        SetChildAlongAxis(*rectChildren_[i], 1, start.y + (cellSize_.y + spacing_.y) * row, cellSize_.y);
    }
}

} // namespace engine
