#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Texture;
class TextureCache;

// One frame's drawing, recorded before anything touches the renderer: clip changes,
// filled rectangles and texture copies, in SDL's pixel coordinates (origin top-left).
// Recording first lets the render system compare a frame with the one before and
// skip drawing it again on a backend that keeps its last frame (offscreen), and keeps
// the passes that build the frame free of renderer state.
//
// A copy holds the renderer's texture by raw pointer, so a list is only valid until
// its backend's texture cache next collects; the render system records and runs a
// list within one frame. The list keeps the copied Textures alive while it holds them.
class DrawList {
public:
    struct Command {
        enum class Kind : std::uint8_t { Clip, Fill, Copy, Geometry, Grade };

        Kind kind = Kind::Fill;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::uint8_t flip = SDL_FLIP_NONE;
        bool hasClip = false;
        SDL_Color color{255, 255, 255, 255};
        // The renderer's upload; null for a copy recorded for a software target, which is
        // uploaded in Execute only if the renderer must draw it (turned copies).
        SDL_Texture* texture = nullptr;
        // The texture's pixels in memory, for copies blended without the renderer.
        SDL_Surface* pixels = nullptr;
        // Identify the texture's pixels, so a list that shows changed pixels differs.
        std::uint64_t textureId = 0;
        std::uint64_t textureVersion = 0;
        SDL_Rect source{};
        SDL_FRect target{};
        SDL_Rect clip{};
        // Clockwise degrees about `center` (relative to the target's corner).
        double angle = 0.0;
        SDL_FPoint center{};
        // Grade: greyness toward 0 (saturation 0..1) and the tint in `color`, over `clip`.
        float saturation = 1.0f;
        // Geometry: a run of the list's vertices (triangles), textured or not.
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        // Copy: where the list keeps its Texture (-1: none).
        std::int32_t kept = -1;

        bool operator==(const Command& other) const;
    };

    void Clear() {
        commands_.clear();
        alive_.clear();
        vertices_.clear();
        hidden_.clear();
    }
    // Limits the following commands to a rectangle; nullopt draws on the whole output.
    void SetClip(std::optional<SDL_Rect> clip);
    void Fill(const SDL_FRect& target, Color color, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    // Records a copy; the list keeps `texture` alive until it is cleared.
    void Copy(const Command& copy, std::shared_ptr<const Texture> texture);

    // Records triangles (three vertices each, positions in pixels from the top-left),
    // textured when `texture` is given; the vertices carry their final colours.
    void Geometry(SDL_Texture* uploaded, std::shared_ptr<const Texture> texture, const SDL_Vertex* vertices,
                  std::size_t count);

    // Recolours what is drawn in `area` so far: saturation (1 keeps colours, 0 is grey),
    // then multiplied by `tint`. Without a software surface only the tint applies.
    void Grade(const SDL_Rect& area, float saturation, Color tint);

    // Marks every draw that a later opaque fill or unturned opaque copy covers wholly
    // within the output (a location and the stage under a full-screen CG, a camera's
    // clear under another camera's clear), so Execute leaves it out. Returns how many.
    int CullHidden(int outputWidth, int outputHeight);

    // Runs the commands on `renderer`, leaving it unclipped and blending. On a software
    // renderer turned copies sample the nearest pixel (smooth rotation there is slow).
    // With `surface`, the software renderer's target, blended fills and every unturned
    // copy are drawn straight into it (SoftwareBlend), several times faster and without
    // the scratch surfaces the renderer makes for scaled and mirrored copies; scaled
    // copies there sample the nearest pixel.
    // With `limit`, only the pixels inside it are drawn (what a frame changed).
    // `uploads` uploads the copies recorded without an upload, when the renderer needs one.
    void Execute(SDL_Renderer* renderer, SDL_Surface* surface = nullptr, const SDL_Rect* limit = nullptr,
                 TextureCache* uploads = nullptr) const;

    // The pixels that differ between the frames two lists draw: every command that
    // changed, where it was and where it is now. Nullopt when the lists differ in
    // shape (commands added or removed, clips changed): then all of it.
    static std::optional<SDL_Rect> ChangedArea(const DrawList& before, const DrawList& after, int outputWidth,
                                               int outputHeight);

    const std::vector<Command>& Commands() const { return commands_; }
    std::size_t Size() const { return commands_.size(); }
    bool operator==(const DrawList& other) const;

    static std::uint8_t Byte(float channel);
    static SDL_Color ToSdl(Color color);

private:
    void RunGeometry(SDL_Renderer* renderer, const Command& c) const;

    std::vector<Command> commands_;
    std::vector<std::shared_ptr<const Texture>> alive_;
    std::vector<SDL_Vertex> vertices_;
    // Per command, set by CullHidden: drawn over before anything could see it.
    std::vector<std::uint8_t> hidden_;
    std::vector<SDL_Rect> scratchAreas_;
};

} // namespace engine
