/*
 * Opens fonts on demand and hands out shared pointers that the cache itself owns. One
 * function-local static holds the open fonts, keyed by path, size and boldness, together with the
 * fallback path and its version. Callers must not close a font, and Clear leaves pointers obtained
 * earlier dangling, while the fallback choice survives it.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <map>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SdlLibraries.h"

namespace engine {

namespace {

struct Fonts {
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> open;
    std::string fallback = FontCache::CJK_FONT;
    unsigned long fallbackVersion = 0;

    ~Fonts() {
        // Static destruction order with SDL_ttf is ours to keep: fonts go before the library.
        for (auto& [key, font] : open) {
            if (font) TTF_CloseFont(font);
        }
    }
};

Fonts& F() {
    static Fonts fonts;
    return fonts;
}

} // namespace

TTF_Font* FontCache::Get(const std::string& path, int pixelSize, bool bold) {
    if (pixelSize <= 0 || path.empty()) return nullptr;
    // The bold file is requested as a regular font, so it shares its entry with direct requests
    // for that file and is not emboldened a second time.
    if (bold && path == LATIN_FONT) return Get(LATIN_BOLD_FONT, pixelSize);
    auto key = std::make_tuple(path, pixelSize, bold);
    auto& open = F().open;
    if (auto it = open.find(key); it != open.end()) return it->second;
    TTF_Font* font = nullptr;
    if (SdlLibraries::EnsureTtf()) {
        font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!font) Log::Error("Could not open the font \"" + path + "\": " + TTF_GetError());
        if (font && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A failure is stored as null too, so the same request is not tried again until Clear.
    open[key] = font;
    return font;
}

const std::string& FontCache::FallbackPath() { return F().fallback; }
void FontCache::SetFallbackPath(std::string path) {
    if (path == F().fallback) return;
    F().fallback = std::move(path);
    ++F().fallbackVersion;
}
unsigned long FontCache::FallbackVersion() { return F().fallbackVersion; }

void FontCache::Clear() {
    for (auto& [key, font] : F().open) {
        if (font) TTF_CloseFont(font);
    }
    F().open.clear();
}

} // namespace engine
