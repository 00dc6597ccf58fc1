#pragma once

#include <cstddef>
#include <string>

struct SDL_Surface;

namespace engine {

// Decodes PNG files ahead of need on a few worker threads, so that no frame waits for a
// decode: content that names its pictures (a story model being read) asks for them at
// once, and the first Texture::Load of such a file takes the decoded pixels. Only the
// decoding (SDL_image, then conversion to ARGB) runs on the workers; Textures, and their
// uploads, are made on the main thread.
//
// One decoder per process (the design's one shared cache of pictures in flight): every
// call below is made from the main thread; entries are counted, so each Request is
// matched by one Release, and a picture whose last request is released before it was
// taken is freed (or thrown away when its decode ends). Reset() (engine shutdown, tests)
// drops everything and waits for decodes in progress.
class PictureDecoder {
public:
    // Queues `path` for decoding (counted: a second request of a queued path adds a count).
    static void Request(const std::string& path);
    static void Release(const std::string& path);
    // The decoded pixels of a requested `path`, handed over to the caller (who frees them):
    // waits for a decode in progress and decodes a still-queued one here at once. Null
    // when it was never requested, was already taken, or could not be decoded.
    static SDL_Surface* Take(const std::string& path);
    // True while a requested picture is queued or being decoded (not yet ready to take).
    static bool InFlight(const std::string& path);
    // Moves a queued picture to the front: a texture of it exists, so it shows soon.
    static void Hurry(const std::string& path);
    // The width and height in a PNG's header, without decoding it.
    static bool ReadSize(const std::string& path, int& width, int& height);
    // Requested pictures not yet decoded.
    static std::size_t PendingCount();
    static void Reset();
};

} // namespace engine
