#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a grid of equal cells, filled row by row from the top-left. The column
// count is fixed, follows from a fixed row count, or (flexible) is as many cells as fit
// the width. The block of cells is aligned by the child alignment. The four layout
// steps are virtual so a grid can adjust its cells first (a grid that stretches its
// cells to the width does so before the vertical step).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { SetLayoutSetting(*this, cellSize_, size); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { SetLayoutSetting(*this, spacing_, spacing); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { SetLayoutSetting(*this, constraint_, constraint); }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { SetLayoutSetting(*this, constraintCount_, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace engine
