/*
 * Turns the enabled sprite renderers into draw commands in two stages. Gather collects the visible
 * ones into a sorted list with their frame worked out in world units; Record then walks that list
 * for a camera, drops what it can't see and appends a copy command for each of the rest. Gather
 * must run first, as it also stores the texture cache that Resolve uses. The items keep plain
 * pointers to their renderers, so these and their sprites must stay in place until recording is
 * done.
 */
#include "engine/render/SpritePass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

constexpr float RADIANS_TO_DEGREES = 57.29577951308232f;

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

} // namespace

bool SpritePass::Place(const SpriteRenderer& renderer, Item& item) {
    const Sprite& sprite = *renderer.GetSprite();
    const Transform& transform = *renderer.transform();
    Vector2 size = sprite.WorldSize();
    Vector3 scale = transform.LossyScale();
    Quaternion rotation = transform.Rotation();
    // The sprite's full width and height as vectors, scaled, flipped and rotated. Dropping z
    // afterwards projects them onto the screen plane, so a sprite tilted away from the camera
    // looks narrower.
    Vector3 x = rotation * Vector3{scale.x * size.x * (renderer.FlipX() ? -1.0f : 1.0f), 0.0f, 0.0f};
    Vector3 y = rotation * Vector3{0.0f, scale.y * size.y * (renderer.FlipY() ? -1.0f : 1.0f), 0.0f};
    item.axisX = {x.x, x.y};
    item.axisY = {y.x, y.y};
    if (Length(item.axisX) < 1e-6f || Length(item.axisY) < 1e-6f) return false; // seen edge-on
    // The pivot must be set before the mirror step, which may change it.
    item.pivot = sprite.Pivot();
    // A mirrored frame is the flipped texture in a right-handed frame, pivot mirrored too.
    item.mirrored = item.axisX.x * item.axisY.y - item.axisX.y * item.axisY.x < 0.0f;
    // With width 2, height 1 and a horizontal flip the axes are (-2, 0) and (0, 1), whose cross
    // product is -2. The x axis becomes (2, 0) and a pivot x of 0.2 becomes 0.8. Flipping both
    // ways gives a positive product and is drawn as a half turn instead.
    if (item.mirrored) {
        item.axisX = -item.axisX;
        item.pivot.x = 1.0f - item.pivot.x;
    }
    // The longer side from the pivot along each axis. For axes at right angles the radius is the
    // distance to the farthest corner, whatever the rotation: a centred 2 by 1 sprite gives sqrt(1
    // + 0.25), about 1.12.
    float reachX = std::max(item.pivot.x, 1.0f - item.pivot.x) * Length(item.axisX);
    float reachY = std::max(item.pivot.y, 1.0f - item.pivot.y) * Length(item.axisY);
    item.radius = std::sqrt(reachX * reachX + reachY * reachY);
    item.position = transform.Position();
    return true;
}

bool SpritePass::Resolve(const Item& item) const {
    // Runs when an item first passes a camera's culling, so textures of sprites out of view aren't
    // requested. The result, failure included, is kept for later cameras until the next Gather.
    if (!item.resolved) {
        item.resolved = true;
        const auto& texture = item.renderer->GetSprite()->GetTexture();
        // With uploads deferred the command carries no SDL texture, and the surface alone decides
        // whether the item can be drawn.
        item.texture = deferUploads_ ? nullptr : textures_->Get(texture);
        item.drawable = (deferUploads_ || item.texture) && texture->Surface();
        item.opaque = item.drawable && texture->IsOpaque();
    }
    return item.drawable;
}

void SpritePass::Gather(TextureCache& textures, bool deferUploads) {
    items_.clear();
    textures_ = &textures;
    deferUploads_ = deferUploads;
    for (const SpriteRenderer* renderer : SpriteRenderer::AllEnabled()) {
        const auto& sprite = renderer->GetSprite();
        if (!sprite || !sprite->GetTexture() || !renderer->IsActiveAndEnabled()) continue;
        Item item;
        item.color = DrawList::ToSdl(renderer->GetColor());
        if (item.color.a == 0) continue;
        if (!Place(*renderer, item)) continue;
        const auto& texture = sprite->GetTexture();
        item.renderer = renderer;
        item.layerOrder = renderer->SortingLayerOrder();
        item.order = renderer->SortingOrder();
        item.creation = renderer->CreationOrder();
        // The layer must lie within 0..31 for this shift to be valid.
        item.layerBit = 1u << renderer->RenderLayer();
        item.textureId = texture->Id();
        item.textureVersion = texture->Version();
        Rect r = sprite->PixelRect();
        item.source = {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                       static_cast<int>(r.height)};
        if (item.source.w <= 0 || item.source.h <= 0) continue;
        items_.push_back(item);
    }
    // std::sort doesn't keep the order of equal items, so creation order settles ties and
    // overlapping sprites don't swap between frames.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layerOrder != b.layerOrder) return a.layerOrder < b.layerOrder;
        if (a.order != b.order) return a.order < b.order;
        if (a.position.z != b.position.z) return a.position.z > b.position.z; // farther first
        return a.creation < b.creation;
    });
}

int SpritePass::Record(const Camera& camera, Vector2 screenSize, DrawList& list) const {
    Rect view = camera.PixelRect(screenSize);
    float ppu = camera.PixelsPerUnit(screenSize);
    if (view.width <= 0 || view.height <= 0 || ppu <= 0) return 0;
    Vector3 eye = camera.transform()->Position();
    Vector2 centre = view.Center();
    std::uint32_t mask = camera.CullingMask();
    int recorded = 0;
    for (const Item& item : items_) {
        if (!(mask & item.layerBit)) continue;
        // The camera looks along positive z, so something behind it has a negative depth.
        float depth = item.position.z - eye.z;
        if (depth < camera.NearClipPlane() || depth > camera.FarClipPlane()) continue;
        // The pivot on the screen, origin bottom-left.
        float sx = centre.x + (item.position.x - eye.x) * ppu;
        float sy = centre.y + (item.position.y - eye.y) * ppu;
        float reach = item.radius * ppu;
        // Tests the box around the sprite's circle against the view. It is cheap and comes before
        // Resolve, which may have to fetch a texture.
        if (sx + reach < view.x || sx - reach > view.x + view.width || sy + reach < view.y ||
            sy - reach > view.y + view.height) {
            continue;
        }
        if (!Resolve(item)) continue;
        float w = Length(item.axisX) * ppu;
        float h = Length(item.axisY) * ppu;
        // SDL turns clockwise for positive angles, the engine's axes counter-clockwise, hence the
        // minus.
        double angle = -std::atan2(item.axisX.y, item.axisX.x) * RADIANS_TO_DEGREES;
        // Rounding noise is snapped to exactly 0, since the blend choice below compares with 0.
        if (std::abs(angle) < 1e-3) angle = 0.0;
        DrawList::Command copy;
        copy.kind = DrawList::Command::Kind::Copy;
        copy.texture = item.texture;
        copy.pixels = item.renderer->GetSprite()->GetTexture()->Surface();
        copy.textureId = item.textureId;
        copy.textureVersion = item.textureVersion;
        copy.color = item.color;
        copy.blend = (item.opaque && item.color.a == 255 && angle == 0.0) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        copy.flip = item.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        copy.source = item.source;
        // SDL measures the pivot from the target's top-left corner, so y is turned over. A 200 by
        // 100 target with pivot (0.5, 0.25) has its centre at (100, 75); with sy = 300 on a screen
        // 1080 high, its top is 780 - 75 = 705.
        copy.center = {item.pivot.x * w, (1.0f - item.pivot.y) * h};
        copy.target = {sx - copy.center.x, (screenSize.y - sy) - copy.center.y, w, h};
        copy.angle = angle;
        list.Copy(copy, item.renderer->GetSprite()->GetTexture());
        ++recorded;
    }
    return recorded;
}

} // namespace engine
