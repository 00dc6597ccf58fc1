#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Sprite;

// Draws a sprite at its object's world position, turned by the rotation about z and
// sized by the scale (a negative scale or a half turn about y mirrors it), about the
// sprite's pivot. Colour multiplies the sprite's pixels (alpha fades it).
//
// Draw order, back to front: sorting layer order, then sorting order, then depth
// (larger z, farther from the camera, first), then creation order. A renderer with
// no sprite, or whose colour has zero alpha, draws nothing and costs nothing.
class SpriteRenderer : public Component {
public:
    SpriteRenderer();
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite);
    ~SpriteRenderer() override;

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    int SortingLayerOrder() const { return sortingLayerOrder_; }
    void SetSortingLayerOrder(int order) { sortingLayerOrder_ = order; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // 0..31; a camera draws the renderer when its culling mask has this bit.
    int RenderLayer() const { return renderLayer_; }
    void SetRenderLayer(int layer) { renderLayer_ = layer < 0 || layer > 31 ? 0 : layer; }
    std::uint64_t CreationOrder() const { return creationOrder_; }

    // Renderers that are enabled and active, in no particular order.
    static const std::vector<SpriteRenderer*>& AllEnabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Unregister();

    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingLayerOrder_ = 0;
    int sortingOrder_ = 0;
    int renderLayer_ = 0;
    std::uint64_t creationOrder_;
    int registryIndex_ = -1;
};

} // namespace engine
