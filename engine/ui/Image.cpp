/*
 * Computes the rectangles or triangles that show a sprite, or a plain colour, inside a rect and
 * hands them to the canvas. Draw settles the area through DrawRect and the sprite's share of its
 * texture as uv, then splits by shape: a radial fill becomes triangles at once, the rest becomes
 * pieces from CollectPieces. Pieces stay in local units and uv until the last step, which picks
 * plain rectangles or transformed geometry. NativeSize feeds both the aspect fit and the layout.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/CanvasDrawContext.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGeometry.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {

constexpr float REFERENCE_PIXELS_PER_UNIT = 100.0f;

// Maps a point of the unit square onto a rectangle.
Vector2 Map(Rect r, Vector2 p) { return {r.x + p.x * r.width, r.y + p.y * r.height}; }

// The same unit-square part of a uv rectangle, whose v runs from the top.
Rect MapUv(Rect uv, Rect part) {
    // Local y grows upward while v grows downward, so v starts at the part's top edge: the bottom
    // quarter (y 0, height 0.25) of a full uv rectangle covers v 0.75 to 1.
    return {uv.x + part.x * uv.width, uv.y + (1.0f - part.y - part.height) * uv.height, part.width * uv.width,
            part.height * uv.height};
}

Rect PixelSource(const Texture& texture, Rect uv) {
    float w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
    return {uv.x * w, uv.y * h, uv.width * w, uv.height * h};
}

} // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Vector2 Image::NativeSize() const {
    if (!sprite_) return {};
    // At 50 pixels per unit the scale is 2, so a sprite 64 pixels wide measures 128 canvas units.
    float scale = REFERENCE_PIXELS_PER_UNIT / sprite_->PixelsPerUnit();
    return {sprite_->PixelRect().width * scale, sprite_->PixelRect().height * scale};
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Taken before the swap, so that exchanging sprites of equal size doesn't cost a layout pass.
    Vector2 before = NativeSize();
    sprite_ = std::move(sprite);
    if (NativeSize() != before) LayoutRebuilder::MarkForRebuild(*this);
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!rect || !sprite_) return;
    Vector2 size = NativeSize();
    // With both anchors at one point the parent's size no longer adds to the rect, so the size
    // delta is the size itself.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(size);
}

Rect Image::DrawRect() const {
    RectTransform* rect = rectTransform();
    if (!rect) return {};
    Rect area = rect->GetRect();
    Vector2 native = NativeSize();
    if (!preserveAspect_ || native.x <= 0.0f || native.y <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) {
        return area;
    }
    float spriteRatio = native.x / native.y;
    float rectRatio = area.width / area.height;
    Vector2 pivot = rect->Pivot();
    // A sprite wider in proportion than the rect keeps the full width and gives up height. A 2:1
    // sprite in a 100 by 100 rect gets height 50, and the spare 50 times a pivot of 0.5 moves it
    // up by 25.
    if (spriteRatio > rectRatio) {
        float height = area.width / spriteRatio;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    } else {
        float width = area.height * spriteRatio;
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    }
    return area;
}

void Image::CollectPieces(Rect area, Rect spriteUv, std::vector<Piece>& pieces) const {
    // Draw handles radial fills before calling this, as a pie can't be cut into rectangles. An
    // amount of 0 gives a strip without size and so no piece.
    if (type_ == Type::Filled && fillMethod_ != FillMethod::Radial360) {
        Rect part = ImageFill::Linear(fillMethod_, fillOrigin_, fillAmount_);
        if (part.width > 0.0f && part.height > 0.0f) {
            pieces.push_back({{Map(area, part.Min()).x, Map(area, part.Min()).y, part.width * area.width,
                               part.height * area.height},
                              MapUv(spriteUv, part)});
        }
        return;
    }
    if (type_ == Type::Sliced && sprite_) {
        // Border sizes in canvas units, shrunk together when the rect is too small for them.
        float toUnits = REFERENCE_PIXELS_PER_UNIT / sprite_->PixelsPerUnit();
        Rect px = sprite_->PixelRect();
        float l = border_.left * toUnits, r = border_.right * toUnits, b = border_.bottom * toUnits,
              t = border_.top * toUnits;
        // Borders of 30 and 30 in a width of 40 give 40 / 60, so each shrinks to 20 and they meet
        // without overlapping; the empty middle is then skipped below.
        float fx = l + r > area.width && l + r > 0 ? area.width / (l + r) : 1.0f;
        float fy = b + t > area.height && b + t > 0 ? area.height / (b + t) : 1.0f;
        float xs[4] = {area.x, area.x + l * fx, area.x + area.width - r * fx, area.x + area.width};
        float ys[4] = {area.y, area.y + b * fy, area.y + area.height - t * fy, area.y + area.height};
        // The texture cuts use the full border in pixels, untouched by fx and fy, so a shrunken
        // corner shows its whole art squeezed, not cropped.
        float us[4] = {0.0f, border_.left / px.width, 1.0f - border_.right / px.width, 1.0f};
        float vs[4] = {0.0f, border_.bottom / px.height, 1.0f - border_.top / px.height, 1.0f};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                Rect part{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
                pieces.push_back({{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, MapUv(spriteUv, part)});
            }
        }
        return;
    }
    pieces.push_back({area, spriteUv});
}

void Image::Draw(CanvasDrawContext& context) {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    Rect area = DrawRect();
    if (area.width <= 0.0f || area.height <= 0.0f) return;
    Color color = DrawColor();
    std::shared_ptr<Texture> texture = sprite_ ? sprite_->GetTexture() : nullptr;
    Rect spriteUv{0.0f, 0.0f, 1.0f, 1.0f};
    if (texture) {
        Rect px = sprite_->PixelRect();
        float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        spriteUv = {px.x / w, px.y / h, px.width / w, px.height / h};
    }
    if (type_ == Type::Filled && fillMethod_ == FillMethod::Radial360) {
        CanvasGeometry geometry;
        for (const ImageFill::Triangle& t : ImageFill::Radial360(fillAmount_, fillOrigin_, fillClockwise_)) {
            auto vertex = [&](Vector2 p) {
                Rect uv = MapUv(spriteUv, {p.x, p.y, 0.0f, 0.0f});
                return CanvasGeometry::Vertex{Map(area, p), {uv.x, uv.y}};
            };
            geometry.AddTriangle(vertex(t[0]), vertex(t[1]), vertex(t[2]));
        }
        geometry.Draw(context, *rect, texture, color);
        return;
    }
    std::vector<Piece> pieces;
    CollectPieces(area, spriteUv, pieces);
    const CanvasGeometry::Mapping mapping(*rect);
    // An upright rect stays a rectangle on the canvas, so its pieces can be drawn directly;
    // otherwise they go through the geometry as quads.
    if (mapping.IsUpright()) {
        for (const Piece& piece : pieces) {
            Rect canvasRect = mapping.ToCanvas(piece.local);
            if (texture) context.DrawTexture(texture, PixelSource(*texture, piece.uv), canvasRect, color);
            else context.FillRect(canvasRect, color);
        }
        return;
    }
    CanvasGeometry geometry;
    for (const Piece& piece : pieces) geometry.AddQuad(piece.local, piece.uv);
    geometry.Draw(context, *rect, texture, color);
}

} // namespace engine
