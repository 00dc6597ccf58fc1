#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"

struct SDL_Surface;

namespace engine {

// An image in memory (32-bit ARGB), not yet tied to any renderer. Each backend's
// TextureCache uploads it on first draw and keeps the uploaded copy while this
// object lives. Images loaded from files are shared: loading the same path twice
// while the first is alive gives the same Texture.
class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG (null, with an error logged, when the file is missing or unreadable).
    // A picture the PictureDecoder is still decoding is not waited for: the texture
    // knows its size from the file's header and takes its pixels when they are first
    // needed (Surface(), drawing), so building a scene never waits for pictures it
    // does not yet show.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // The same, but a PNG that nobody decoded ahead is only decoded when its pixels are
    // first needed: pictures of panels that may never open cost nothing until shown.
    static std::shared_ptr<Texture> LoadWhenDrawn(const std::string& path);
    // The same, with the PNG decoded on a PictureDecoder worker from now on: a scene
    // that names its pictures while it is built has them decoded side by side, and the
    // first draw only waits for a decode still running.
    static std::shared_ptr<Texture> LoadAhead(const std::string& path);
    // True while a texture loaded from `path` is alive (Load would hand it out again).
    static bool IsLoaded(const std::string& path);
    // Takes ownership of a surface (converted to ARGB8888 if needed); null on failure.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = {});
    // A width x height image of one colour (tests and generated art).
    static std::shared_ptr<Texture> CreateSolid(int width, int height, Color color, std::string name = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    // Unique for the process, never reused; the key of the renderers' caches.
    std::uint64_t Id() const { return id_; }
    // Increases when the pixels change, so caches upload again.
    std::uint64_t Version() const { return version_; }
    // The pixels; a texture loaded ahead of its decode waits for it here, once.
    SDL_Surface* Surface() const {
        if (!surface_) TakePixels();
        return surface_;
    }
    // Call after writing into Surface() so renderers pick up the change.
    void MarkPixelsChanged() { ++version_; }
    // True when every pixel is fully opaque: such a texture drawn unrotated at full
    // alpha is copied without blending, which the software renderer does much faster.
    bool IsOpaque() const;

private:
    Texture(SDL_Surface* surface, std::string name);
    Texture(int width, int height, std::string path); // pixels still being decoded
    void TakePixels() const;

    mutable SDL_Surface* surface_ = nullptr;
    // This texture asked the PictureDecoder for its pixels (LoadAhead) and lets go of
    // that request once it has them, or when it goes first.
    mutable bool decodeRequested_ = false;
    int width_ = 0;
    int height_ = 0;
    std::string name_;
    std::uint64_t id_ = 0;
    std::uint64_t version_ = 1;
    mutable std::uint64_t opaqueVersion_ = 0; // the version IsOpaque last looked at
    mutable bool opaque_ = false;
};

} // namespace engine
