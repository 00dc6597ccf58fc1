#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// The textures uploaded to one renderer, keyed by Texture id. An entry lives while
// its Texture lives; Collect() frees the copies of textures that have gone away
// (the render system calls it once per frame).
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The uploaded copy (uploading it now if new or changed); null if the upload fails.
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture);
    void Collect();
    void Clear();
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        SDL_Texture* uploaded = nullptr;
        std::uint64_t version = 0;
        bool failed = false; // logged once; not retried until the pixels change
    };

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

} // namespace engine
