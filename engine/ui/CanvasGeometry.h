#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class CanvasDrawContext;
class RectTransform;
class Transform;
class Texture;

// Drawing helpers for widgets: where a rect transform's local points land on the
// canvas and on the screen, and a small batch of textured triangles given in the
// rect's local space (used for turned widgets and radial fills; upright pieces go
// through the faster rectangle copy).
class CanvasGeometry {
public:
    // The outermost canvas at or above the transform (the one that draws it), or null.
    static Canvas* RootCanvas(const Transform& transform);
    // A screen position (pixels, origin bottom-left) in a root canvas's units.
    static Vector2 ScreenToCanvas(const Canvas& canvas, Vector2 screen);
    // A screen position in the rect's local space (relative to its pivot).
    static Vector2 ScreenToLocal(const RectTransform& rect, Vector2 screen);
    // A point of the rect's local space (relative to its pivot) in canvas units.
    static Vector2 LocalToCanvas(const RectTransform& rect, Vector2 local);
    // The rect's turn about the view axis relative to its canvas, in degrees.
    static float CanvasAngle(const RectTransform& rect);
    // True when the local rectangle maps onto the canvas without turning.
    static bool IsUpright(const RectTransform& rect);
    // A rectangle of the rect's local space in canvas units (for upright rects).
    static Rect LocalRectToCanvas(const RectTransform& rect, Rect local);

    // The same mapping with the rect's canvas looked up once, for a widget that maps
    // many points in one draw (finding the canvas walks every object above the rect).
    class Mapping {
    public:
        explicit Mapping(const RectTransform& rect);
        Vector2 ToCanvas(Vector2 local) const;
        Rect ToCanvas(Rect local) const;
        bool IsUpright() const;

    private:
        const RectTransform& rect_;
        const Transform* root_ = nullptr;
        Vector2 origin_;
    };

    // Triangles in local space with texture coordinates (0..1, v from the top).
    struct Vertex {
        Vector2 local;
        Vector2 uv;
    };
    void AddTriangle(Vertex a, Vertex b, Vertex c);
    // A rectangle of local space showing `uv` of the texture (uv.y from the top).
    void AddQuad(Rect local, Rect uv);
    bool Empty() const { return vertices_.empty(); }
    void Clear() { vertices_.clear(); }
    // Draws the triangles tinted by `color` (times the context's alpha); a null
    // texture fills them with the colour.
    void Draw(CanvasDrawContext& context, const RectTransform& rect, const std::shared_ptr<Texture>& texture,
              Color color) const;

private:
    std::vector<Vertex> vertices_;
};

} // namespace engine
