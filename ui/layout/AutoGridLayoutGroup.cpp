/*
 * Derives the cell size from the grid's rectangle, spacing and padding, then leaves the rest of
 * the layout step to the base grid.
 */
#include "ui/layout/AutoGridLayoutGroup.h"

#include <algorithm>

engine::Vector2 AutoGridLayoutGroup::FittedCellSize(engine::Vector2 size) const {
    engine::Vector2 cell = CellSize();
    const engine::Vector2 spacing = Spacing();
    const float count = static_cast<float>(ConstraintCount());
    // A cell never gets a negative size, however much padding and spacing there is.
    switch (GetConstraint()) {
    case Constraint::FixedColumnCount:
        // N columns have N - 1 gaps, so one spacing is added before dividing: width 340, padding
        // 20, spacing 10 and 3 columns give 330 / 3 - 10 = 100.
        cell.x = std::max(0.0f, (size.x + spacing.x - padding_.Horizontal()) / count - spacing.x);
        break;
    case Constraint::FixedRowCount:
        cell.y = std::max(0.0f, (size.y + spacing.y - padding_.Vertical()) / count - spacing.y);
        break;
    case Constraint::Flexible:
        break;
    }
    return cell;
}

void AutoGridLayoutGroup::CalculateLayoutInputVertical() {
    SetCellSize(FittedCellSize({SizeOf(0), SizeOf(1)}));
    GridLayoutGroup::CalculateLayoutInputVertical();
}
