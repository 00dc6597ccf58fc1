#include "engine/render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/CanvasDrawContext.h"
#include "engine/render/RectTransform.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// The font to render with: the text's own, or the fallback when the own one lacks a
// character that the fallback has.
TTF_Font* ChooseFont(const std::string& text, const std::string& path, int pixelSize) {
    TTF_Font* own = FontCache::Get(path, pixelSize);
    if (path == FontCache::FallbackPath()) return own;
    for (char32_t c : TextLayout::Decode(text)) {
        if (c < 0x80) continue;
        if (own && TTF_GlyphIsProvided32(own, c)) continue;
        TTF_Font* fallback = FontCache::Get(FontCache::FallbackPath(), pixelSize);
        if (fallback && TTF_GlyphIsProvided32(fallback, c)) return fallback;
    }
    return own;
}

// Copies a rendered line's coverage into the block, keeping the stronger alpha where
// lines overlap (tight line spacing). Every pixel of the block is white.
void MergeLine(SDL_Surface* block, SDL_Surface* line, int x0, int y0) {
    for (int y = 0; y < line->h; ++y) {
        int by = y0 + y;
        if (by < 0 || by >= block->h) continue;
        auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line->pixels) + y * line->pitch);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) + by * block->pitch);
        for (int x = 0; x < line->w; ++x) {
            int bx = x0 + x;
            if (bx < 0 || bx >= block->w) continue;
            Uint32 alpha = std::max(src[x] >> 24, dst[bx] >> 24);
            dst[bx] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
}

} // namespace

void Text::Render(const Key& key) {
    ++renderCount_;
    renderedKey_ = key;
    hasRendered_ = true;
    rendered_.reset();
    if (key.text.empty()) return;
    TTF_Font* font = ChooseFont(key.text, key.font, key.pixelSize);
    if (!font) return;
    auto measure = [font](std::string_view s) {
        int w = 0, h = 0;
        std::string owned(s);
        TTF_SizeUTF8(font, owned.c_str(), &w, &h);
        return w;
    };
    std::vector<std::string> lines = TextLayout::BreakLines(key.text, key.wrapWidth, measure);
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const std::string& line : lines) {
        SDL_Surface* surface = nullptr;
        if (!line.empty()) {
            SDL_Surface* raw = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
            if (raw && raw->format->format != SDL_PIXELFORMAT_ARGB8888) {
                surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(raw);
            } else {
                surface = raw;
            }
            if (!surface) Log::Error(std::string("Could not render a line of text: ") + TTF_GetError());
        }
        if (surface) width = std::max(width, surface->w);
        rendered.push_back(surface);
    }
    float advance = TTF_FontLineSkip(font) * key.lineSpacing;
    int height = static_cast<int>(std::lround(advance * static_cast<float>(lines.size() - 1))) + TTF_FontHeight(font);
    if (width > 0 && height > 0) {
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (block) {
            SDL_FillRect(block, nullptr, 0x00FFFFFFu);
            for (std::size_t i = 0; i < rendered.size(); ++i) {
                if (!rendered[i]) continue;
                int x = 0;
                if (key.horizontal == HorizontalAlignment::Center) x = (width - rendered[i]->w) / 2;
                if (key.horizontal == HorizontalAlignment::Right) x = width - rendered[i]->w;
                MergeLine(block, rendered[i], x, static_cast<int>(std::lround(advance * static_cast<float>(i))));
            }
            rendered_ = Texture::FromSurface(block, "text");
        }
    }
    for (SDL_Surface* surface : rendered) SDL_FreeSurface(surface);
}

void Text::Draw(CanvasDrawContext& context) {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    float scale = context.ScaleFactor();
    Key key;
    key.text = text_;
    key.font = fontPath_;
    key.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    key.wrapWidth = wrap_ ? std::max(1, static_cast<int>(std::floor(rect->GetRect().width * scale))) : 0;
    key.lineSpacing = lineSpacing_;
    key.horizontal = horizontal_;
    if (!hasRendered_ || !(key == renderedKey_)) Render(key);
    if (!rendered_) {
        renderedSize_ = {};
        return;
    }

    // The block is rendered for the canvas scale; the object's own scale stretches it.
    Rect local = rect->GetRect();
    Rect area = context.ToScreen(rect->CanvasRect());
    float sx = local.width > 0 ? area.width / (local.width * scale) : 1.0f;
    float sy = local.height > 0 ? area.height / (local.height * scale) : 1.0f;
    float w = static_cast<float>(rendered_->Width()) * sx;
    float h = static_cast<float>(rendered_->Height()) * sy;
    renderedSize_ = {static_cast<float>(rendered_->Width()) / scale, static_cast<float>(rendered_->Height()) / scale};
    float x = area.x;
    if (horizontal_ == HorizontalAlignment::Center) x += (area.width - w) * 0.5f;
    if (horizontal_ == HorizontalAlignment::Right) x += area.width - w;
    float y = area.y + area.height - h;
    if (vertical_ == VerticalAlignment::Middle) y = area.y + (area.height - h) * 0.5f;
    if (vertical_ == VerticalAlignment::Bottom) y = area.y;
    Rect source{0.0f, 0.0f, static_cast<float>(rendered_->Width()), static_cast<float>(rendered_->Height())};
    context.DrawTextureScreen(rendered_, source, {std::floor(x), std::floor(y), w, h}, GetColor());
}

} // namespace engine
