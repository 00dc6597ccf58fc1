/*
 * Builds sprites, each pairing a texture with a pixel rectangle, a pivot and a scale. The three
 * loaders differ only in the Texture call that supplies the picture; all go through FromTexture,
 * which adjusts the pivot of a cropped picture. Every path ends in the Create overload that takes
 * a rectangle, where the rectangle and scale are checked. A null texture gives a null sprite.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SpriteTrim.h"
#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    if (!texture) return nullptr;
    // Measured before the texture pointer is moved away in the call below.
    Rect whole{0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Create(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect pixelRect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    float w = static_cast<float>(texture->Width());
    float h = static_cast<float>(texture->Height());
    float x0 = std::clamp(pixelRect.x, 0.0f, w);
    float y0 = std::clamp(pixelRect.y, 0.0f, h);
    // The lower bound is the clamped start, so the width can't turn negative. On a texture 64
    // wide, x = 50 with width 20 is cut to 14. A rectangle wholly outside ends up with size 0, and
    // the sprite is still returned.
    float x1 = std::clamp(pixelRect.x + pixelRect.width, x0, w);
    float y1 = std::clamp(pixelRect.y + pixelRect.height, y0, h);
    if (x1 - x0 != pixelRect.width || y1 - y0 != pixelRect.height) {
        Log::Warning("A sprite's rectangle lies partly outside its texture \"" + texture->Name() + "\"; clipped");
    }
    // WorldSize divides by this value, so zero or less is replaced.
    if (pixelsPerUnit <= 0) {
        Log::Warning("A sprite needs positive pixels per unit; using 100");
        pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    }
    sprite->rect_ = {x0, y0, x1 - x0, y1 - y0};
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    // The name must be read before the texture is moved into the sprite.
    sprite->name_ = texture->Name();
    sprite->texture_ = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, Vector2 pivot, float pixelsPerUnit) {
    return FromTexture(Texture::Load(path), path, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::LoadWhenDrawn(const std::string& path, Vector2 pivot, float pixelsPerUnit) {
    return FromTexture(Texture::LoadWhenDrawn(path), path, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::LoadAhead(const std::string& path, Vector2 pivot, float pixelsPerUnit) {
    return FromTexture(Texture::LoadAhead(path), path, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, const std::string& path, Vector2 pivot,
                                            float pixelsPerUnit) {
    if (!texture) return nullptr;
    Rect whole{0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // A picture cropped to its painted pixels keeps its canvas's pivot point.
    if (auto trim = SpriteTrim::ReadBeside(path)) pivot = trim->PivotInCrop(pivot, texture->Width(), texture->Height());
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

} // namespace engine
