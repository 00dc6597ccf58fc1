/*
 * Converts points between a rect's local space, its root canvas and the screen, and draws batches
 * of triangles through that conversion. Points go through world space into the root transform's
 * space and are then shifted so that the canvas's lower-left corner is zero. The static helpers
 * build a Mapping for a single call, while Draw reuses one for all its vertices.
 */
#include "engine/ui/CanvasGeometry.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasDrawContext.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlDraw.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

const Transform* CanvasRoot(const RectTransform& rect) {
    Canvas* canvas = CanvasGeometry::RootCanvas(rect);
    return canvas ? canvas->RootTransform() : nullptr;
}

// The lower-left corner of the root's rect in its own space. For a 1920 by 1080 rect with a
// centred pivot this is (-960, -540), and subtracting it moves the corner to (0, 0).
Vector2 CanvasOrigin(const Transform* root) {
    if (auto* r = dynamic_cast<const RectTransform*>(root)) return r->GetRect().Min();
    return {};
}

} // namespace

Canvas* CanvasGeometry::RootCanvas(const Transform& transform) {
    Canvas* found = nullptr;
    for (const Transform* t = &transform; t; t = t->Parent()) {
        // The walk goes on after a match, so a canvas higher up replaces a nested one.
        if (Canvas* canvas = t->gameObject()->GetComponent<Canvas>()) found = canvas;
    }
    return found;
}

Vector2 CanvasGeometry::ScreenToCanvas(const Canvas& canvas, Vector2 screen) {
    return canvas.Scaler().ScreenToCanvas(screen, Screen::Size());
}

Vector2 CanvasGeometry::ScreenToLocal(const RectTransform& rect, Vector2 screen) {
    Canvas* canvas = RootCanvas(rect);
    // Without a canvas there is no scale or origin to undo, so the screen point is taken as a
    // world point.
    if (!canvas) return rect.InverseTransformPoint(Vector3(screen)).XY();
    const Transform* root = canvas->RootTransform();
    Vector2 canvasPoint = ScreenToCanvas(*canvas, screen);
    // The reverse of Mapping::ToCanvas, so the origin is added before leaving the root's space.
    Vector3 world = root->TransformPoint(Vector3(canvasPoint + CanvasOrigin(root)));
    return rect.InverseTransformPoint(world).XY();
}

// Keeps a reference to the rect and caches the root and origin, so a mapping must not outlive the
// rect and should be rebuilt after the canvas moves or changes size.
CanvasGeometry::Mapping::Mapping(const RectTransform& rect) : rect_(rect), root_(CanvasRoot(rect)) {
    if (root_) origin_ = CanvasOrigin(root_);
}

Vector2 CanvasGeometry::Mapping::ToCanvas(Vector2 local) const {
    Vector3 world = rect_.TransformPoint(Vector3(local));
    if (!root_) return world.XY();
    return root_->InverseTransformPoint(world).XY() - origin_;
}

Rect CanvasGeometry::Mapping::ToCanvas(Rect local) const {
    Vector2 a = ToCanvas(local.Min());
    Vector2 b = ToCanvas(local.Max());
    // A negative scale can swap the two mapped corners, hence the minimum and absolute values.
    // Only two corners are mapped, so for a turned rect this is not its bounding box.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool CanvasGeometry::Mapping::IsUpright() const {
    Vector2 o = ToCanvas(Vector2 {0.0f, 0.0f});
    Vector2 x = ToCanvas(Vector2 {1.0f, 0.0f});
    Vector2 y = ToCanvas(Vector2 {0.0f, 1.0f});
    // Each unit axis must stay on its own canvas axis and keep its direction, so mirrored,
    // half-turned and zero-scaled rects fail as well.
    return std::fabs(x.y - o.y) < 1e-4f && std::fabs(y.x - o.x) < 1e-4f && x.x > o.x && y.y > o.y;
}

Vector2 CanvasGeometry::LocalToCanvas(const RectTransform& rect, Vector2 local) { return Mapping(rect).ToCanvas(local); }

float CanvasGeometry::CanvasAngle(const RectTransform& rect) {
    const Mapping mapping(rect);
    Vector2 o = mapping.ToCanvas(Vector2 {0.0f, 0.0f});
    Vector2 x = mapping.ToCanvas(Vector2 {1.0f, 0.0f});
    // The direction of the mapped local x axis gives the angle: an axis landing on (0, 1) gives
    // atan2(1, 0), or 90 degrees. The factor is 180 / pi.
    return std::atan2(x.y - o.y, x.x - o.x) * 57.29578f;
}

bool CanvasGeometry::IsUpright(const RectTransform& rect) { return Mapping(rect).IsUpright(); }

Rect CanvasGeometry::LocalRectToCanvas(const RectTransform& rect, Rect local) { return Mapping(rect).ToCanvas(local); }

void CanvasGeometry::AddTriangle(Vertex a, Vertex b, Vertex c) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
}

void CanvasGeometry::AddQuad(Rect local, Rect uv) {
    // Local y grows upwards but v grows downwards, so the bottom corners take the larger v.
    Vertex bl{local.Min(), {uv.x, uv.y + uv.height}};
    Vertex br{{local.x + local.width, local.y}, {uv.x + uv.width, uv.y + uv.height}};
    Vertex tr{local.Max(), {uv.x + uv.width, uv.y}};
    Vertex tl{{local.x, local.y + local.height}, {uv.x, uv.y}};
    AddTriangle(bl, br, tr);
    AddTriangle(bl, tr, tl);
}

void CanvasGeometry::Draw(CanvasDrawContext& context, const RectTransform& rect,
                          const std::shared_ptr<Texture>& texture, Color color) const {
    float alpha = color.a * context.Alpha();
    // Nothing would be visible, so the mapping work is skipped.
    if (vertices_.empty() || alpha <= 0.0f) return;
    Color c = color.WithAlpha(alpha);
    SDL_Color sdlColor{SdlDraw::Byte(c.r), SdlDraw::Byte(c.g), SdlDraw::Byte(c.b), SdlDraw::Byte(c.a)};
    float screenHeight = context.ScreenSize().y;
    std::vector<SDL_Vertex> out;
    out.reserve(vertices_.size());
    const Mapping mapping(rect);
    for (const Vertex& v : vertices_) {
        Vector2 p = context.ToScreen(mapping.ToCanvas(v.local));
        // SDL measures y from the top of the screen: on a 1080-pixel-high screen, a y of 100 from
        // the bottom becomes 980.
        out.push_back({{p.x, screenHeight - p.y}, sdlColor, {v.uv.x, v.uv.y}});
    }
    context.DrawGeometry(texture, out.data(), out.size());
}

} // namespace engine
