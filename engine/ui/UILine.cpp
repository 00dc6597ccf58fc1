#include "engine/ui/UILine.h"

#include <algorithm>
#include <cmath>

#include "engine/render/CanvasDrawContext.h"
#include "engine/render/DrawList.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/CanvasGeometry.h"

namespace engine {

namespace {

constexpr float PI = 3.14159265f;
// Points of each half-circle cap: enough that a 40-pixel cap shows no facets.
constexpr int CAP_SEGMENTS = 10;

Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

Vector2 Normalised(Vector2 v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.0f ? Vector2 {v.x / length, v.y / length} : Vector2 {1.0f, 0.0f};
}

SDL_Vertex MakeVertex(Vector2 p, SDL_Color color) { return {{p.x, p.y}, color, {0.0f, 0.0f}}; }

// The outline of the bar (convex, in order around it): a rectangle, or a rectangle whose
// short sides are half circles.
std::vector<Vector2> Outline(Vector2 a, Vector2 b, Vector2 along, float half, bool roundedCaps) {
    const Vector2 across = Perpendicular(along);
    if (!roundedCaps) {
        return {a + across * half, a - across * half, b - across * half, b + across * half};
    }
    std::vector<Vector2> points;
    points.reserve(2 * (CAP_SEGMENTS + 1));
    // Cap centres sit half a thickness inside the ends, so the caps end where the rect does.
    const float inset = std::min(half, 0.5f * std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)));
    const Vector2 ca = a + along * inset, cb = b - along * inset;
    for (int i = 0; i <= CAP_SEGMENTS; ++i) {
        float t = PI * 0.5f + PI * static_cast<float>(i) / CAP_SEGMENTS; // across → back → −across
        points.push_back(ca + (along * std::cos(t) + across * std::sin(t)) * half);
    }
    for (int i = 0; i <= CAP_SEGMENTS; ++i) {
        float t = -PI * 0.5f + PI * static_cast<float>(i) / CAP_SEGMENTS; // −across → forward → across
        points.push_back(cb + (along * std::cos(t) + across * std::sin(t)) * half);
    }
    return points;
}

} // namespace

void UILine::AppendBar(Vector2 a, Vector2 b, float thickness, SDL_Color color, bool roundedCaps,
                       std::vector<SDL_Vertex>& out) {
    const float feather = FEATHER_PIXELS * 0.5f;
    // Below a pixel the bar keeps a pixel of width and gives up alpha instead.
    if (thickness < FEATHER_PIXELS) {
        color.a = static_cast<Uint8>(std::lround(color.a * std::max(thickness, 0.0f) / FEATHER_PIXELS));
        thickness = FEATHER_PIXELS;
    }
    if (color.a == 0) return;
    Vector2 along = Normalised(b - a);
    // A bar shorter than the feather still gets a pixel of length around its middle.
    const float length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    if (length < FEATHER_PIXELS) {
        Vector2 middle = (a + b) * 0.5f;
        a = middle - along * feather;
        b = middle + along * feather;
    }
    std::vector<Vector2> outline = Outline(a, b, along, thickness * 0.5f, roundedCaps);
    const std::size_t n = outline.size();
    // Outward normals of the edges (edge i runs from point i to point i + 1).
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 p = outline[i], q = outline[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    const float outward = area > 0.0f ? -1.0f : 1.0f;
    std::vector<Vector2> normals(n);
    for (std::size_t i = 0; i < n; ++i) {
        normals[i] = Perpendicular(Normalised(outline[(i + 1) % n] - outline[i])) * outward;
    }
    // Each point moves half the feather in and out along its mitre, so both edges meeting
    // there move by exactly that much.
    std::vector<Vector2> inner(n), outer(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 n1 = normals[(i + n - 1) % n], n2 = normals[i];
        const float dot = n1.x * n2.x + n1.y * n2.y;
        const Vector2 mitre = (n1 + n2) * (feather / std::max(1.0f + dot, 0.1f));
        inner[i] = outline[i] - mitre;
        outer[i] = outline[i] + mitre;
    }
    SDL_Color clear = color;
    clear.a = 0;
    out.reserve(out.size() + 3 * (n - 2) + 6 * n);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        out.push_back(MakeVertex(inner[0], color));
        out.push_back(MakeVertex(inner[i], color));
        out.push_back(MakeVertex(inner[i + 1], color));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        out.push_back(MakeVertex(inner[i], color));
        out.push_back(MakeVertex(outer[i], clear));
        out.push_back(MakeVertex(outer[j], clear));
        out.push_back(MakeVertex(inner[i], color));
        out.push_back(MakeVertex(outer[j], clear));
        out.push_back(MakeVertex(inner[j], color));
    }
}

void UILine::Draw(CanvasDrawContext& context) {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    const Rect area = rect->GetRect();
    if (area.width <= 0.0f || area.height <= 0.0f) return;
    const Color color = DrawColor();
    const float alpha = color.a * context.Alpha();
    if (alpha <= 0.0f) return;
    const CanvasGeometry::Mapping mapping(*rect);
    const float screenHeight = context.ScreenSize().y;
    auto toScreen = [&](Vector2 local) {
        Vector2 p = context.ToScreen(mapping.ToCanvas(local));
        return Vector2 {p.x, screenHeight - p.y};
    };
    const float middle = area.y + area.height * 0.5f;
    const Vector2 a = toScreen({area.x, middle});
    const Vector2 b = toScreen({area.x + area.width, middle});
    const Vector2 top = toScreen({area.x, area.y + area.height});
    const Vector2 bottom = toScreen({area.x, area.y});
    const float thickness = std::sqrt((top.x - bottom.x) * (top.x - bottom.x) + (top.y - bottom.y) * (top.y - bottom.y));
    vertices_.clear();
    AppendBar(a, b, thickness, DrawList::ToSdl(color.WithAlpha(alpha)), roundedCaps_, vertices_);
    if (!vertices_.empty()) context.DrawGeometry(nullptr, vertices_.data(), vertices_.size());
}

} // namespace engine
