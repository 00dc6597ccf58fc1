#pragma once

#include "engine/ui/GridLayoutGroup.h"

// A grid whose cells stretch to fill its rectangle: with a fixed column count the
// cell width is chosen so the columns span the width; with a fixed row count the cell
// height is chosen so the rows span the height. A flexible grid keeps its cell size.
// The cell size is adjusted before the grid's vertical layout step, so the grid places
// its children with it in the same layout pass.
class AutoGridLayoutGroup : public engine::GridLayoutGroup {
public:
    void CalculateLayoutInputVertical() override;

    // The cell size that fills a rectangle of `size` (exposed for the tests and for
    // code that sizes content before the first layout).
    engine::Vector2 FittedCellSize(engine::Vector2 size) const;
};
