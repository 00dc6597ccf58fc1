/*
 * Works out which part of the unit square a partly filled image shows, keeping no state. Linear
 * answers with one strip. Radial360 walks the square's outline from the origin side, collects the
 * corners it passes and fans triangles over them from the centre.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;

// Where a ray from the centre at `angle` (radians) leaves the unit square.
Vector2 BoundaryPoint(float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    // Stretches the ray until its larger component is 0.5. At 45 degrees both are 0.707, so t is
    // 0.707 and the point is the corner (1, 1).
    float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {0.5f + c * t, 0.5f + s * t};
}

float StartAngle(int origin) {
    switch (origin) {
    case 1: return 0.0f;        // right
    case 2: return PI * 0.5f;   // top
    case 3: return PI;          // left
    default: return -PI * 0.5f; // bottom
    }
}

} // namespace

Rect ImageFill::Linear(FillMethod method, int origin, float amount) {
    float a = std::clamp(amount, 0.0f, 1.0f);
    if (method == FillMethod::Vertical) return origin == 1 ? Rect{0.0f, 1.0f - a, 1.0f, a} : Rect{0.0f, 0.0f, 1.0f, a};
    return origin == 1 ? Rect{1.0f - a, 0.0f, a, 1.0f} : Rect{0.0f, 0.0f, a, 1.0f};
}

std::vector<ImageFill::Triangle> ImageFill::Radial360(float amount, int origin, bool clockwise) {
    float a = std::clamp(amount, 0.0f, 1.0f);
    std::vector<Triangle> triangles;
    if (a <= 0.0f) return triangles;
    float direction = clockwise ? -1.0f : 1.0f;
    float start = StartAngle(origin);
    float sweep = a * 2.0f * PI;
    // The boundary points in sweep order: the start, every corner passed, the end.
    std::vector<Vector2> points{BoundaryPoint(start)};
    std::vector<float> offsets;
    for (int k = 0; k < 4; ++k) {
        float corner = PI * 0.25f + PI * 0.5f * static_cast<float>(k);
        // Angle from the start to the corner in the turning direction; the added 4 PI keeps fmod's
        // input positive. Clockwise from the bottom, the top-right corner (PI / 4) gives 3.25 PI,
        // hence 1.25 PI or 225 degrees.
        float offset = std::fmod((corner - start) * direction + 4.0f * PI, 2.0f * PI);
        // A corner on the start or end point would only add a triangle without area.
        if (offset > 1e-6f && offset < sweep - 1e-6f) offsets.push_back(offset);
    }
    std::sort(offsets.begin(), offsets.end());
    for (float offset : offsets) points.push_back(BoundaryPoint(start + direction * offset));
    points.push_back(BoundaryPoint(start + direction * sweep));
    const Vector2 centre{0.5f, 0.5f};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Keep every triangle counter-clockwise so any renderer draws it.
        if (clockwise) triangles.push_back({centre, points[i + 1], points[i]});
        else triangles.push_back({centre, points[i], points[i + 1]});
    }
    return triangles;
}

float ImageFill::Area(const std::vector<Triangle>& triangles) {
    float area = 0.0f;
    for (const Triangle& t : triangles) {
        // Half the cross product of two edges, made positive so the winding doesn't matter.
        area += std::fabs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) * 0.5f;
    }
    return area;
}

} // namespace engine
