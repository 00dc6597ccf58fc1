#pragma once

#include <array>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// How much of an image a filled image shows. Horizontal and vertical fills show a
// strip starting at the origin edge; the radial fill shows a pie slice about the
// centre starting at the origin side and turning clockwise or not. All shapes are in
// the unit square (0..1, origin bottom-left), to be mapped onto the image's rectangle
// and texture alike.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Fill origins: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
// Radial360 0 = bottom, 1 = right, 2 = top, 3 = left.
struct ImageFill {
    using Triangle = std::array<Vector2, 3>;

    // The strip shown by a horizontal or vertical fill (amount clamped to 0..1).
    static Rect Linear(FillMethod method, int origin, float amount);
    // The pie slice of a radial fill as triangles fanning from the centre.
    static std::vector<Triangle> Radial360(float amount, int origin, bool clockwise);
    // The area of a set of triangles (tests and sanity checks).
    static float Area(const std::vector<Triangle>& triangles);
};

} // namespace engine
