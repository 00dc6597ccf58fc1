#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

// A picture cut from a texture: a rectangle of its pixels (x, y from the image's
// top-left corner, as image editors show it), the pivot the picture turns and scales
// about (0..1 from its bottom-left corner, 0.5, 0.5 = centre), and how many of its
// pixels make one world unit. Sprites are shared, read-only data (usually owned by
// the asset system); renderers hold them by shared pointer.
class Sprite {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

    // The whole texture, pivot at the centre. Null if the texture is null.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                          float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
    // A part of the texture (clipped to it). Null if the texture is null.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect pixelRect, Vector2 pivot,
                                          float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
    // Loads a PNG as one whole-texture sprite; null (logged) when it cannot be read. A
    // picture cropped by the content build (a SpriteTrim beside it) takes `pivot` as a
    // fraction of the canvas it was cropped from, so it draws where the canvas would.
    static std::shared_ptr<Sprite> Load(const std::string& path, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
    // The same, its pixels decoded when first drawn (Texture::LoadWhenDrawn).
    static std::shared_ptr<Sprite> LoadWhenDrawn(const std::string& path, Vector2 pivot = {0.5f, 0.5f},
                                                 float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
    // The same, decoded on a worker from now on (Texture::LoadAhead).
    static std::shared_ptr<Sprite> LoadAhead(const std::string& path, Vector2 pivot = {0.5f, 0.5f},
                                             float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    Rect PixelRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units at scale 1.
    Vector2 WorldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    // A whole-texture sprite of a picture file, with its crop's pivot applied.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, const std::string& path, Vector2 pivot,
                                               float pixelsPerUnit);

    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = DEFAULT_PIXELS_PER_UNIT;
    std::string name_;
};

} // namespace engine
