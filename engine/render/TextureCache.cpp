/*
 * Uploads a texture on first use and returns the same copy until its version changes. Get fills
 * the entries, Collect drops those whose Texture is gone, and Clear, also run by the destructor,
 * drops the rest. The copies belong to the renderer, so the cache must be destroyed before it.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

TextureCache::~TextureCache() { Clear(); }

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture) return nullptr;
    Entry& entry = entries_[texture->Id()];
    // A new entry has version 0, which no texture has, so it goes on to upload. A failed one
    // returns null here.
    if (entry.version == texture->Version() && (entry.uploaded || entry.failed)) return entry.uploaded;
    if (entry.uploaded) SDL_DestroyTexture(entry.uploaded);
    entry.source = texture;
    entry.version = texture->Version();
    entry.uploaded = SDL_CreateTextureFromSurface(renderer_, texture->Surface());
    entry.failed = entry.uploaded == nullptr;
    if (!entry.uploaded) {
        Log::Error("Could not upload the texture \"" + texture->Name() + "\": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.uploaded, SDL_ScaleModeLinear);
    return entry.uploaded;
}

void TextureCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            if (it->second.uploaded) SDL_DestroyTexture(it->second.uploaded);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    for (auto& [id, entry] : entries_) {
        if (entry.uploaded) SDL_DestroyTexture(entry.uploaded);
    }
    entries_.clear();
}

} // namespace engine
