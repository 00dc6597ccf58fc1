#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class DrawList;
class SpriteRenderer;
class TextureCache;

// The world pass of a frame: gathers the sprite renderers that can show something
// (enabled, active, with a sprite and some alpha), works out each one's placement
// once, sorts them back to front, then records, for each camera, the ones it sees.
// Sprites outside a camera's view, off its culling mask or outside its near and far
// planes cost a few comparisons.
class SpritePass {
public:
    // `deferUploads`: the frame is drawn into a software target, which blends from the
    // textures' own pixels; uploads are made later only for the draws that need them.
    void Gather(TextureCache& textures, bool deferUploads = false);
    // Records the camera's sprites; returns how many it recorded.
    int Record(const Camera& camera, Vector2 screenSize, DrawList& list) const;
    std::size_t Count() const { return items_.size(); }

private:
    struct Item {
        const SpriteRenderer* renderer = nullptr;
        int layerOrder = 0;
        int order = 0;
        std::uint64_t creation = 0;
        std::uint32_t layerBit = 1;
        Vector3 position;
        // The sprite's local x and y axes in world units per sprite width and height,
        // made right-handed (a mirrored sprite flips its texture instead).
        Vector2 axisX;
        Vector2 axisY;
        Vector2 pivot;
        bool mirrored = false;
        float radius = 0.0f; // world distance from the pivot to the farthest corner
        // Resolved when a camera first records the sprite, so a sprite no camera shows
        // (a parked picture) is neither uploaded nor its pixels decoded.
        mutable bool resolved = false;
        mutable bool opaque = false;
        mutable SDL_Texture* texture = nullptr;
        mutable bool drawable = false;
        std::uint64_t textureId = 0;
        std::uint64_t textureVersion = 0;
        SDL_Rect source{};
        SDL_Color color{};
    };

    static bool Place(const SpriteRenderer& renderer, Item& item);

    // Uploads the item's texture and reads its opacity; false when it cannot be drawn.
    bool Resolve(const Item& item) const;

    std::vector<Item> items_;
    TextureCache* textures_ = nullptr;
    bool deferUploads_ = false;
};

} // namespace engine
