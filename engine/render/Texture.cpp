/*
 * Holds images as ARGB8888 surfaces and shares the ones read from files through a map of weak
 * pointers keyed by path. A texture starts either with its pixels or with only the size from the
 * file's header; in the second case the first Surface() call runs TakePixels to fill surface_.
 * LoadAhead builds on LoadWhenDrawn, which falls back to Load when the header can't be read. The
 * map and the id counter have no lock, so textures are to be made on one thread.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/SdlLibraries.h"

namespace engine {

namespace {

// Counts from 1, so 0 is never an id.
std::uint64_t NextTextureId() {
    static std::uint64_t next = 0;
    return ++next;
}

// Files loaded and still alive, by path.
std::map<std::string, std::weak_ptr<Texture>>& LoadedFiles() {
    // Weak entries don't keep a texture alive; an expired one stays until the same path is loaded
    // again and replaces it.
    static std::map<std::string, std::weak_ptr<Texture>> files;
    return files;
}

} // namespace

// Takes over the surface, which must not be null because the size is read from it.
Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), width_(surface->w), height_(surface->h), name_(std::move(name)), id_(NextTextureId()) {}

// Leaves surface_ null; name_ must be the file's path, since TakePixels looks the picture up and
// opens it by that name.
Texture::Texture(int width, int height, std::string path)
    : width_(width), height_(height), name_(std::move(path)), id_(NextTextureId()) {}

Texture::~Texture() {
    // Still set only if TakePixels never ran, so each Request is matched by one Release.
    if (decodeRequested_) PictureDecoder::Release(name_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture::TakePixels() const {
    SDL_Surface* loaded = PictureDecoder::Take(name_);
    if (decodeRequested_) {
        PictureDecoder::Release(name_);
        decodeRequested_ = false;
    }
    // No decoded picture was handed over, so the file is read on the calling thread.
    if (!loaded) loaded = IMG_Load(name_.c_str());
    if (loaded && loaded->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        loaded = converted;
    }
    // A failed conversion also arrives here as null. The size must match what Width() and Height()
    // have already reported, and IsOpaque walks the rows by it, so a file that has since changed
    // size is refused.
    if (!loaded || loaded->w != width_ || loaded->h != height_) {
        Log::Error("Could not load the image \"" + name_ + "\"; it draws as nothing");
        if (loaded) SDL_FreeSurface(loaded);
        loaded = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    surface_ = loaded;
}

bool Texture::IsLoaded(const std::string& path) {
    auto& files = LoadedFiles();
    auto it = files.find(path);
    return it != files.end() && !it->second.expired();
}

// Tries the cheapest source first: a living texture, a decode in progress, a finished decode, then
// the file itself.
std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    auto& files = LoadedFiles();
    if (auto it = files.find(path); it != files.end()) {
        if (auto alive = it->second.lock()) return alive;
    }
    if (!SdlLibraries::EnsureImage()) return nullptr;
    // Still being decoded ahead: a texture of the right size, its pixels taken when needed.
    if (int w = 0, h = 0; PictureDecoder::InFlight(path) && PictureDecoder::ReadSize(path, w, h)) {
        // This texture made no Request of its own, so decodeRequested_ stays false and it releases
        // nothing later.
        auto pending = std::shared_ptr<Texture>(new Texture(w, h, path));
        files[path] = pending;
        PictureDecoder::Hurry(path);
        return pending;
    }
    // Decoded ahead on a worker when content asked for it; else decoded here.
    SDL_Surface* loaded = PictureDecoder::Take(path);
    if (!loaded) loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Could not load the image \"" + path + "\": " + IMG_GetError());
        return nullptr;
    }
    // FromSurface owns the surface from here, even when it fails. Failures are not recorded, so
    // the next Load tries again.
    auto texture = FromSurface(loaded, path);
    if (texture) files[path] = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::LoadWhenDrawn(const std::string& path) {
    auto& files = LoadedFiles();
    if (auto it = files.find(path); it != files.end()) {
        if (auto alive = it->second.lock()) return alive;
    }
    int w = 0, h = 0;
    // Not a readable PNG header: Load says why.
    if (!SdlLibraries::EnsureImage() || !PictureDecoder::ReadSize(path, w, h)) return Load(path);
    auto pending = std::shared_ptr<Texture>(new Texture(w, h, path));
    files[path] = pending;
    return pending;
}

std::shared_ptr<Texture> Texture::LoadAhead(const std::string& path) {
    if (IsLoaded(path)) return Load(path);
    std::shared_ptr<Texture> texture = LoadWhenDrawn(path);
    // Pixels are already there if LoadWhenDrawn fell back to Load; a decode would then be wasted.
    if (texture && !texture->surface_ && !texture->decodeRequested_) {
        PictureDecoder::Request(path);
        texture->decodeRequested_ = true;
    }
    return texture;
}

// Consumes the surface on every path, so the caller must not free it even when null comes back.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    // One pixel format everywhere keeps the software renderer on its fast blitters.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!converted) {
            Log::Error("Could not convert the image \"" + name + "\": " + SDL_GetError());
            return nullptr;
        }
        surface = converted;
    }
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

bool Texture::IsOpaque() const {
    // opaqueVersion_ starts at 0 and version_ at 1, so the first call always scans; later calls
    // reuse the answer until MarkPixelsChanged.
    if (opaqueVersion_ == version_) return opaque_;
    opaqueVersion_ = version_;
    opaque_ = true;
    Surface();
    SDL_LockSurface(surface_);
    for (int y = 0; y < height_ && opaque_; ++y) {
        // The pitch is in bytes and may exceed width * 4, so the row is found through a byte
        // pointer.
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
        for (int x = 0; x < width_; ++x) {
            // Alpha is the top byte: 0xFF102030 gives 0xFF and passes, 0x80102030 gives 0x80 and
            // ends the scan.
            if ((row[x] >> 24) != 0xFFu) {
                opaque_ = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface_);
    return opaque_;
}

std::shared_ptr<Texture> Texture::CreateSolid(int width, int height, Color color, std::string name) {
    if (width <= 0 || height <= 0) {
        Log::Error("A texture needs a positive size");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Could not create a texture: ") + SDL_GetError());
        return nullptr;
    }
    // Adding 0.5 rounds to nearest: 0.5 gives 128, 1.0 gives 255. The clamp keeps values such as
    // 2.0 within a byte.
    auto byte = [](float v) { return static_cast<Uint8>(SDL_clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, byte(color.r), byte(color.g), byte(color.b), byte(color.a)));
    return FromSurface(surface, std::move(name));
}

} // namespace engine
