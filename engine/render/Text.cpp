#include "engine/render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/CanvasDrawContext.h"
#include "engine/render/DrawList.h"
#include "engine/render/RectTransform.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// The font to render with: the text's own, or the fallback when the own one lacks a
// character that the fallback has.
TTF_Font* ChooseFont(const std::string& text, const std::string& path, int pixelSize, bool bold) {
    TTF_Font* own = FontCache::Get(path, pixelSize, bold);
    if (path == FontCache::FallbackPath()) return own;
    for (char32_t c : TextLayout::Decode(text)) {
        if (c < 0x80) continue;
        if (own && TTF_GlyphIsProvided32(own, c)) continue;
        TTF_Font* fallback = FontCache::Get(FontCache::FallbackPath(), pixelSize, bold);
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

int MeasureWidth(TTF_Font* font, std::string_view s) {
    int w = 0, h = 0;
    std::string owned(s);
    TTF_SizeUTF8(font, owned.c_str(), &w, &h);
    return w;
}

// No rendered text grows past this many pixels on either side (graphics cards refuse
// larger textures, and a runaway text would take gigabytes); the rest is cut.
constexpr int MAX_SIDE = 8192;

// The longest start of `line` that is at most MAX_SIDE pixels wide.
std::string FitLine(TTF_Font* font, const std::string& line) {
    int extent = 0, count = 0;
    if (TTF_MeasureUTF8(font, line.c_str(), MAX_SIDE, &extent, &count) != 0) return line;
    std::size_t bytes = 0;
    for (int i = 0; i < count && bytes < line.size(); ++i) {
        ++bytes;
        while (bytes < line.size() && (static_cast<unsigned char>(line[bytes]) & 0xC0) == 0x80) ++bytes;
    }
    return line.substr(0, bytes);
}

SDL_Surface* RenderLine(TTF_Font* font, const std::string& line) {
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!raw) {
        Log::Error(std::string("Could not render a line of text: ") + TTF_GetError());
        return nullptr;
    }
    if (raw->format->format == SDL_PIXELFORMAT_ARGB8888) return raw;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return converted;
}

} // namespace

void Text::Render(const Key& key) {
    ++renderCount_;
    renderedKey_ = key;
    hasRendered_ = true;
    rendered_.reset();
    if (key.text.empty()) return;
    TTF_Font* font = ChooseFont(key.text, key.font, key.pixelSize, key.bold);
    if (!font) return;
    auto measure = [font](std::string_view s) { return MeasureWidth(font, s); };
    std::vector<std::string> lines = TextLayout::BreakLines(key.text, key.wrapWidth, measure);
    float advance = TTF_FontLineSkip(font) * key.lineSpacing;
    bool cut = false;
    if (advance > 0.0f) {
        auto most = static_cast<std::size_t>((MAX_SIDE - TTF_FontHeight(font)) / advance) + 1;
        if (lines.size() > most) {
            lines.resize(most);
            cut = true;
        }
    }
    for (std::string& line : lines) {
        if (MeasureWidth(font, line) <= MAX_SIDE) continue;
        line = FitLine(font, line);
        cut = true;
    }
    if (cut) Log::Warning(Format("A text is larger than {0} pixels and was cut: \"{1}...\"", MAX_SIDE, key.text.substr(0, 40)));
    // Lines that did not change since the last render (a typewriter adds to the last
    // line only) are taken from the previous render instead of being rendered again.
    std::vector<CachedLine> previous;
    previous.swap(lines_);
    if (linesFont_ != font) {
        FreeLines(previous);
        linesFont_ = font;
    }
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const std::string& line : lines) {
        SDL_Surface* surface = nullptr;
        auto reuse = std::find_if(previous.begin(), previous.end(),
                                  [&line](const CachedLine& cached) { return cached.surface && cached.text == line; });
        if (reuse != previous.end()) {
            surface = reuse->surface;
            reuse->surface = nullptr;
        } else if (!line.empty()) {
            surface = RenderLine(font, line);
        }
        if (surface) width = std::max(width, surface->w);
        rendered.push_back(surface);
        lines_.push_back({line, surface});
    }
    FreeLines(previous);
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
            bakedRgb_ = 0xFFFFFFu;
        }
    }
}

Vector2 Text::PreferredSize() const {
    if (text_.empty()) return {};
    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_)));
    TTF_Font* font = ChooseFont(text_, fontPath_, pixelSize, bold_);
    if (!font) return {};
    RectTransform* rect = rectTransform();
    int wrapWidth = wrap_ && rect ? std::max(1, static_cast<int>(std::floor(rect->GetRect().width))) : 0;
    auto measure = [font](std::string_view s) { return MeasureWidth(font, s); };
    std::vector<std::string> lines = TextLayout::BreakLines(text_, wrapWidth, measure);
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, MeasureWidth(font, line));
    float advance = TTF_FontLineSkip(font) * lineSpacing_;
    float height = advance * static_cast<float>(lines.size() - 1) + static_cast<float>(TTF_FontHeight(font));
    return {static_cast<float>(width), height};
}

// Puts the colour into the rendered pixels: the software renderer copies untinted
// textures several times faster than tinted ones, and colours change far less often
// than frames are drawn. Alpha stays a tint, since fades change it every frame.
void Text::Bake(Color color) {
    std::uint32_t rgb = (std::uint32_t{DrawList::Byte(color.r)} << 16) | (std::uint32_t{DrawList::Byte(color.g)} << 8) |
                        std::uint32_t{DrawList::Byte(color.b)};
    if (!rendered_ || rgb == bakedRgb_) return;
    SDL_Surface* surface = rendered_->Surface();
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) row[x] = (row[x] & 0xFF000000u) | rgb;
    }
    rendered_->MarkPixelsChanged();
    bakedRgb_ = rgb;
}

Text::~Text() { FreeLines(lines_); }

void Text::FreeLines(std::vector<CachedLine>& lines) {
    for (CachedLine& line : lines) {
        if (line.surface) SDL_FreeSurface(line.surface);
    }
    lines.clear();
}

void Text::Draw(CanvasDrawContext& context) {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    // Invisible text is not even rendered (texts often wait at zero alpha to fade in).
    if (DrawList::Byte(GetColor().a * context.Alpha()) == 0) return;
    float scale = context.ScaleFactor();
    Key key;
    key.text = text_;
    key.font = fontPath_;
    key.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    key.bold = bold_;
    key.wrapWidth = wrap_ ? std::max(1, static_cast<int>(std::floor(rect->GetRect().width * scale))) : 0;
    key.lineSpacing = std::clamp(lineSpacing_, 0.0f, 10.0f);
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
    Color color = GetColor();
    Bake(color);
    context.DrawTextureScreen(rendered_, source, {std::floor(x), std::floor(y), w, h},
                              Color::White().WithAlpha(color.a));
}

} // namespace engine
