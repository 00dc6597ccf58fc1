/*
 * Turns plain or marked-up text into textures and draws them on a canvas. EnsureParsed makes spans
 * and splits them into atoms (words, spaces, sprites and breaks), LayOut places the atoms on lines
 * at a pixel size, Render paints the lines into layers, and Draw puts the layers and sprites on
 * screen. Text setters just record a change, and the work waits until drawing, measuring or Spans
 * needs it. parseVersion_ ties the stages together: it grows whenever the atoms are rebuilt, and
 * both the render key and the measured sizes are compared with it.
 */
#include "engine/ui/RichText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/CanvasDrawContext.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

namespace {

constexpr const char* LATIN_ITALIC_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
constexpr const char* LATIN_BOLD_ITALIC_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
// Font index after the four style combinations 0 to 3, where bold adds 1 and italic adds 2.
constexpr int FALLBACK = 4;

// Writes the lead byte with the high bits, then six bits per following byte. U+00E9 becomes 0xC3
// (0xC0 | 3) and 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A missing font or empty text measures 0, so callers need no check of their own.
int TextWidth(TTF_Font* font, const std::string& text) {
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

// Starts fully transparent, which Blend relies on when it reads the pixels already there. Returns
// null when SDL cannot create the surface.
SDL_Surface* NewLayer(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) SDL_FillRect(surface, nullptr, 0x00000000u);
    return surface;
}

// Composites a white coverage image into a layer in one colour ("over", straight alpha).
void Blend(SDL_Surface* layer, SDL_Surface* glyphs, int x0, int y0, Color color) {
    Uint32 cr = SDL_clamp(static_cast<int>(color.r * 255.0f + 0.5f), 0, 255);
    Uint32 cg = SDL_clamp(static_cast<int>(color.g * 255.0f + 0.5f), 0, 255);
    Uint32 cb = SDL_clamp(static_cast<int>(color.b * 255.0f + 0.5f), 0, 255);
    float ca = std::clamp(color.a, 0.0f, 1.0f);
    // Rows and columns outside the layer are skipped, so a run may stick out on any side.
    for (int y = 0; y < glyphs->h; ++y) {
        int ly = y0 + y;
        if (ly < 0 || ly >= layer->h) continue;
        auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + y * glyphs->pitch);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(layer->pixels) + ly * layer->pitch);
        for (int x = 0; x < glyphs->w; ++x) {
            int lx = x0 + x;
            if (lx < 0 || lx >= layer->w) continue;
            // The glyph image is white, so only its alpha matters: coverage times the colour's
            // alpha.
            float sa = static_cast<float>(src[x] >> 24) / 255.0f * ca;
            // Besides saving work, this keeps oa above zero for the division in mix.
            if (sa <= 0.0f) continue;
            Uint32 d = dst[lx];
            float da = static_cast<float>(d >> 24) / 255.0f;
            // Colours are weighted by alpha and divided by the result's alpha because the layer is
            // not premultiplied. Alpha 0.5 over 0.5 gives 0.75, and a channel of 255 over 0 gives
            // 127.5 / 0.75 = 170.
            float oa = sa + da * (1.0f - sa);
            auto mix = [&](Uint32 s, Uint32 dc) {
                return static_cast<Uint32>((static_cast<float>(s) * sa + static_cast<float>(dc) * da * (1.0f - sa)) / oa + 0.5f);
            };
            Uint32 r = mix(cr, (d >> 16) & 0xFF), g = mix(cg, (d >> 8) & 0xFF), b = mix(cb, d & 0xFF);
            dst[lx] = (static_cast<Uint32>(oa * 255.0f + 0.5f) << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

// The outline: the text's coverage grown by `radius` pixels (a square max filter, run
// along rows then columns), in the outline colour.
SDL_Surface* Outline(const std::vector<SDL_Surface*>& layers, int width, int height, int radius, Color color) {
    // The strongest alpha of all layers at each pixel, so plain and coloured text share one
    // outline. Null layers are skipped.
    std::vector<Uint8> coverage(static_cast<std::size_t>(width) * height, 0);
    for (SDL_Surface* layer : layers) {
        if (!layer) continue;
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(layer->pixels) + y * layer->pitch);
            for (int x = 0; x < width; ++x) {
                coverage[y * width + x] = std::max<Uint8>(coverage[y * width + x], static_cast<Uint8>(row[x] >> 24));
            }
        }
    }
    // Two one-way passes give the same square maximum as one two-way pass for less work: at radius
    // 2 each pixel reads 5 + 5 values instead of 25. Windows are cut off at the image edges, so
    // the caller pads the block by the radius to leave room for the growth.
    std::vector<Uint8> rows(coverage.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Uint8 m = 0;
            for (int k = std::max(0, x - radius); k <= std::min(width - 1, x + radius); ++k) m = std::max(m, coverage[y * width + k]);
            rows[y * width + x] = m;
        }
    }
    SDL_Surface* out = NewLayer(width, height);
    if (!out) return nullptr;
    Uint32 rgb = (static_cast<Uint32>(color.r * 255.0f + 0.5f) << 16) | (static_cast<Uint32>(color.g * 255.0f + 0.5f) << 8) |
                 static_cast<Uint32>(color.b * 255.0f + 0.5f);
    for (int y = 0; y < height; ++y) {
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < width; ++x) {
            Uint8 m = 0;
            for (int k = std::max(0, y - radius); k <= std::min(height - 1, y + radius); ++k) m = std::max(m, rows[k * width + x]);
            dst[x] = (static_cast<Uint32>(m * std::clamp(color.a, 0.0f, 1.0f) + 0.5f) << 24) | rgb;
        }
    }
    return out;
}

// The caller frees the returned surface. Null means that rendering or conversion failed.
SDL_Surface* RenderWhite(TTF_Font* font, const std::string& text) {
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!raw) {
        Log::Error(std::string("Could not render a run of text: ") + TTF_GetError());
        return nullptr;
    }
    // Blend reads pixels as 32-bit words with alpha in the top byte, so another format is
    // converted and the original freed.
    if (raw->format->format == SDL_PIXELFORMAT_ARGB8888) return raw;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return converted;
}

// How far a faux-bold run is drawn again to the right.
int FauxBoldOffset(int pixelSize) { return std::max(1, pixelSize / 24); }

// Byte count from the lead byte's top bits, for example 0xC3 gives 2 and 0xE4 gives 3. A stray
// continuation byte counts as 1, so a walk over the text always moves on.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// The share of a line's spare width that goes to its left: a 120 pixel line in a 200 pixel block
// starts at 40 when centred and at 80 when right-aligned.
float AlignFactor(HorizontalAlignment alignment) {
    return alignment == HorizontalAlignment::Center ? 0.5f : alignment == HorizontalAlignment::Right ? 1.0f : 0.0f;
}

} // namespace

// Clearing parsed_ defers the parse, so several changes before the next use cost one. Setting
// equal text costs neither a parse nor a layout.
void RichText::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    parsed_ = false;
    LayoutRebuilder::MarkForRebuild(*this);
}

void RichText::SetRichText(bool rich) {
    if (rich == richText_) return;
    richText_ = rich;
    parsed_ = false;
    LayoutRebuilder::MarkForRebuild(*this);
}

// Limits given in the wrong order are swapped. Layout is not marked because measuring uses
// fontSize_ rather than this range; Draw picks the new limits up through its key.
void RichText::SetAutoSize(bool autoSize, float minSize, float maxSize) {
    autoSize_ = autoSize;
    autoMin_ = std::min(minSize, maxSize);
    autoMax_ = std::max(minSize, maxSize);
}

// The reference is into spans_, whose contents the next parse replaces.
const std::vector<RichTextSpan>& RichText::Spans() {
    EnsureParsed();
    return spans_;
}

void RichText::EnsureParsed() {
    // Atoms record which font each character uses, so a change of either font path makes them
    // stale even though the spans still hold. In that case only the atoms are rebuilt.
    if (parsed_ && atomsFont_ == fontPath_ + "|" + FontCache::FallbackPath()) return;
    if (!parsed_) {
        spans_ = richText_ ? RichTextParser::Parse(text_) : RichTextParser::Plain(text_);
        ++parseCount_;
    }
    parsed_ = true;
    BuildAtoms();
    // Raised for a font change as well as a parse, which is what makes Draw render again and the
    // layout inputs measure again.
    ++parseVersion_;
}

// Only the default Latin font has separate style files. With any other font, indexes 0 to 3 share
// one path, which BuildAtoms uses to detect that bold must be faked.
std::string RichText::VariantPath(int font) const {
    if (font == FALLBACK) return FontCache::FallbackPath();
    if (fontPath_ != FontCache::LATIN_FONT) return fontPath_;
    switch (font) {
    case 1: return FontCache::LATIN_BOLD_FONT;
    case 2: return LATIN_ITALIC_FONT;
    case 3: return LATIN_BOLD_ITALIC_FONT;
    default: return fontPath_;
    }
}

void RichText::BuildAtoms() {
    atoms_.clear();
    atomsFont_ = fontPath_ + "|" + FontCache::FallbackPath();
    // Glyph coverage does not depend on size; ask the fonts at one size.
    TTF_Font* own = FontCache::Get(fontPath_, 32);
    // Left null when the text already uses the fallback font, as asking it twice would gain
    // nothing.
    TTF_Font* fallback = FontCache::FallbackPath() == fontPath_ ? nullptr : FontCache::Get(FontCache::FallbackPath(), 32);
    // Shared by all texts, so a missing sprite is logged once per process rather than at each
    // rebuild.
    static std::set<std::string> reported;
    for (const RichTextSpan& span : spans_) {
        if (span.kind == RichTextSpan::Kind::LineBreak) {
            atoms_.push_back({Atom::Kind::Break});
            continue;
        }
        if (span.kind == RichTextSpan::Kind::Sprite) {
            Atom atom{Atom::Kind::Sprite};
            SpriteAtlas* atlas = SpriteAtlas::Get(span.atlas);
            atom.sprite = atlas ? atlas->Find(span.sprite) : nullptr;
            if (!atom.sprite) {
                std::string what = span.atlas + "/" + span.sprite;
                if (reported.insert(what).second) Log::Warning("Rich text found no sprite \"" + what + "\"; it is left out.");
                continue;
            }
            atoms_.push_back(std::move(atom));
            continue;
        }
        int styleFont = (span.bold ? 1 : 0) + (span.italic ? 2 : 0);
        Atom current;
        char32_t last = 0; // the last character of `current`, so a long word is not decoded again and again
        // The atom is replaced after the move because a moved-from one has no dependable contents.
        // Empty atoms are not stored.
        auto flush = [&] {
            if (!current.text.empty()) atoms_.push_back(std::move(current));
            current = Atom{};
        };
        for (char32_t c : TextLayout::Decode(span.text)) {
            int font = styleFont;
            // ASCII stays in the chosen font. Other characters switch only if that font lacks them
            // and the fallback has them; a character neither has stays put.
            if (c >= 0x80 && fallback && !(own && TTF_GlyphIsProvided32(own, c)) && TTF_GlyphIsProvided32(fallback, c)) {
                font = FALLBACK;
            }
            Atom::Kind kind = c == ' ' ? Atom::Kind::Space : Atom::Kind::Word;
            bool cjk = TextLayout::IsCjk(c) && !TextLayout::IsNoBreakBefore(c);
            bool noBreakBefore = TextLayout::IsNoBreakBefore(c);
            // Atoms are the units between which a line may wrap. Runs of letters and runs of
            // spaces each form one, so "ab cd" gives "ab", " " and "cd". A CJK character starts
            // its own, and so does a word character after one, while a character that must not
            // begin a line joins the word before it.
            bool startNew = current.text.empty() || current.kind != kind || cjk ||
                            (kind == Atom::Kind::Word && !noBreakBefore && !current.text.empty() &&
                             TextLayout::IsCjk(last));
            if (!startNew && current.font != font && !current.text.empty()) {
                flush();
                current.glued = true; // the same word continues in another font
            } else if (startNew) {
                // A character that must not begin a line can still need a new atom, for example
                // after a space. Gluing it keeps LayOut from wrapping in front of it.
                bool glue = noBreakBefore && !current.text.empty();
                flush();
                current.glued = glue;
            }
            current.kind = kind;
            current.font = font;
            // The fallback and non-Latin fonts have no bold face of their own.
            current.fauxBold = span.bold && (font == FALLBACK || VariantPath(1) == VariantPath(0));
            current.color = span.color;
            AppendUtf8(current.text, c);
            last = c;
        }
        // Atoms never span two spans, so each has a single style and colour.
        flush();
    }
}

// Cuts the word into pieces that fit and passes each to place with its width and whether more
// follows.
void RichText::BreakLongWord(const Atom& atom, int wrapWidth, const std::function<float(std::string_view)>& measure,
                             const std::function<void(std::string_view, float, bool)>& place) {
    // Where each character starts; the widest prefix that fits is found by doubling, then
    // halving, so a long word costs a few measures of about a line each per line (never a
    // measure of the whole rest, which would make a long word quadratic).
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < atom.text.size(); at += Utf8Length(static_cast<unsigned char>(atom.text[at]))) {
        starts.push_back(at);
    }
    // The end of the text serves as a last start, so character i always runs from starts[i] to
    // starts[i + 1].
    starts.push_back(atom.text.size());
    std::string_view text = atom.text;
    std::size_t first = 0; // index into starts of the line's first character
    while (first + 1 < starts.size()) {
        std::size_t last = starts.size() - 1;
        auto fits = [&](std::size_t end) {
            return measure(text.substr(starts[first], starts[end] - starts[first])) <= static_cast<float>(wrapWidth);
        };
        // Taken without measuring, so a wrap width narrower than one character still makes
        // progress instead of looping forever.
        std::size_t lo = first + 1; // one character always goes on the line
        std::size_t step = 1;
        // With 10 characters of which 6 fit, lo goes 1, 2, 4 and the try at 8 fails, leaving hi at
        // 7. The halving below then accepts 6, rejects 7 and stops at 6.
        while (lo + step <= last && fits(lo + step)) {
            lo += step;
            step *= 2;
        }
        std::size_t hi = std::min(last, lo + step - 1);
        while (lo < hi) {
            // Rounding up matters: with lo and hi one apart, rounding down would pick lo again and
            // never finish.
            std::size_t mid = (lo + hi + 1) / 2;
            if (fits(mid)) lo = mid;
            else hi = mid - 1;
        }
        std::string_view piece = text.substr(starts[first], starts[lo] - starts[first]);
        place(piece, measure(piece), lo + 1 < starts.size());
        first = lo;
    }
}

// Widths and positions are in pixels at pixelSize, and a wrapWidth of 0 turns wrapping off. Placed
// items keep pointers to elements of atoms_, so a Layout must not be used after the atoms are
// rebuilt.
RichText::Layout RichText::LayOut(int pixelSize, int wrapWidth) const {
    Layout layout;
    layout.pixelSize = pixelSize;
    // The regular face sets line height and spacing for the whole text, whatever fonts its runs
    // use. Without it the layout comes back with no lines.
    TTF_Font* regular = FontCache::Get(VariantPath(0), pixelSize);
    if (!regular) return layout;
    layout.fontHeight = TTF_FontHeight(regular);
    layout.lineAdvance = static_cast<float>(TTF_FontLineSkip(regular)) * lineSpacing_;
    float iconSize = static_cast<float>(TTF_FontAscent(regular));
    layout.lines.emplace_back();
    float x = 0.0f;
    // Closes the current line. Trailing spaces are removed before the width is taken, otherwise
    // centred and right-aligned lines would sit too far left.
    auto finish = [&] {
        Line& line = layout.lines.back();
        while (!line.items.empty() && line.items.back().atom->kind == Atom::Kind::Space) line.items.pop_back();
        line.width = line.items.empty() ? 0.0f : line.items.back().x + line.items.back().width;
        layout.width = std::max(layout.width, line.width);
    };
    bool lineHasContent = false; // anything but spaces on the current line
    for (const Atom& atom : atoms_) {
        if (atom.kind == Atom::Kind::Break) {
            finish();
            layout.lines.emplace_back();
            x = 0.0f;
            lineHasContent = false;
            continue;
        }
        TTF_Font* font = atom.kind == Atom::Kind::Sprite ? nullptr : FontCache::Get(VariantPath(atom.font), pixelSize);
        // Included in each measured width because the shifted copies drawn for faux bold reach
        // that much further right.
        int boldOffset = atom.fauxBold ? FauxBoldOffset(pixelSize) : 0;
        auto measure = [&](std::string_view text) {
            return static_cast<float>(TextWidth(font, std::string(text)) + boldOffset);
        };
        float width = 0.0f;
        if (atom.kind == Atom::Kind::Sprite) {
            Rect px = atom.sprite->PixelRect();
            // Sprites are as tall as the regular font's ascent and keep their proportions: 64 by
            // 32 at an ascent of 20 is 40 wide. A sprite without height is treated as square.
            width = px.height > 0 ? iconSize * px.width / px.height : iconSize;
        } else {
            width = measure(atom.text);
        }
        auto newLine = [&] {
            finish();
            layout.lines.emplace_back();
            x = 0.0f;
            lineHasContent = false;
        };
        // Requiring content on the line stops a too-wide atom from leaving an empty line behind
        // it. Glued atoms stay with what precedes them even if they overflow, and spaces never
        // cause a wrap.
        if (wrapWidth > 0 && atom.kind != Atom::Kind::Space && !atom.glued && lineHasContent && x + width > wrapWidth) {
            newLine();
        }
        // Lines after an explicit break lose their leading spaces too while wrapping is on; the
        // very first line keeps them.
        if (atom.kind == Atom::Kind::Space && layout.lines.back().items.empty() && layout.lines.size() > 1 && wrapWidth > 0) {
            continue; // a wrapped line starts without spaces
        }
        // Tested after the wrap above, which has reset x if the word was moved to a fresh line.
        // Sprites are not split and may overflow.
        if (wrapWidth > 0 && atom.kind == Atom::Kind::Word && x + width > wrapWidth && x == 0.0f) {
            // A word wider than the whole line breaks between its characters.
            BreakLongWord(atom, wrapWidth, measure, [&](std::string_view piece, float pieceWidth, bool more) {
                layout.lines.back().items.push_back({&atom, piece, x, pieceWidth});
                x += pieceWidth;
                lineHasContent = true;
                // No new line follows the last piece, so the next atom continues right after it.
                if (more) newLine();
            });
            continue;
        }
        layout.lines.back().items.push_back({&atom, atom.text, x, width});
        x += width;
        lineHasContent = lineHasContent || atom.kind != Atom::Kind::Space;
    }
    finish();
    // The last line counts with its font height rather than a full advance: three lines with an
    // advance of 30 and a font height of 28 take 2 * 30 + 28 = 88.
    layout.height = layout.lineAdvance * static_cast<float>(layout.lines.size() - 1) + static_cast<float>(layout.fontHeight);
    return layout;
}

// Binary search for the largest size that fits, assuming that smaller text fits wherever larger
// text does. When even minPx is too big it is still returned.
int RichText::ChooseAutoSize(int minPx, int maxPx, int wrapWidth, int widthLimit, int heightLimit) const {
    auto fits = [&](int px) {
        Layout layout = LayOut(px, wrapWidth);
        // With wrapping on only the height is tested, since lines are already broken to the width.
        return layout.height <= static_cast<float>(heightLimit) && (wrapWidth > 0 || layout.width <= static_cast<float>(widthLimit));
    };
    if (fits(maxPx)) return maxPx;
    // For 10 to 20 with 13 the largest that fits, it tries 15 (no), 12 (yes), 13 (yes) and 14
    // (no), then returns 13.
    int lo = minPx, hi = maxPx; // lo is the answer unless something larger fits
    while (lo < hi) {
        int mid = (lo + hi + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

// Rebuilds the layers, icons and line data for one key. The state is cleared and the key stored
// first, so text that yields nothing to draw still counts as rendered and is not tried again each
// frame.
void RichText::Render(const Key& key, int widthLimit) {
    ++renderCount_;
    renderedKey_ = key;
    hasRendered_ = true;
    plainLayer_.reset();
    colorLayer_.reset();
    outlineLayer_.reset();
    icons_.clear();
    lineOffsets_.clear();
    renderedPixels_ = {};
    renderedSize_ = {};
    lineCount_ = 0;
    int pixelSize = key.pixelSize;
    if (autoSize_) pixelSize = ChooseAutoSize(key.autoMin, key.autoMax, key.wrapWidth, widthLimit, key.heightLimit);
    Layout layout = LayOut(pixelSize, key.wrapWidth);
    layout.pixelSize = pixelSize;
    lineCount_ = atoms_.empty() ? 0 : static_cast<int>(layout.lines.size());
    // Holds the size really used, which Draw reads back to report the applied font size.
    renderedKey_.pixelSize = pixelSize;
    // Room on each side for the outline to grow into; Draw shifts the block back by the same
    // amount.
    int pad = key.outlinePixels;
    blockPad_ = pad;
    int width = static_cast<int>(std::ceil(layout.width)) + pad * 2;
    int height = static_cast<int>(std::ceil(layout.height)) + pad * 2;
    if (atoms_.empty() || layout.width <= 0.0f || height <= 0) return;
    SDL_Surface* plain = nullptr;
    SDL_Surface* colored = nullptr;
    TTF_Font* regular = FontCache::Get(VariantPath(0), pixelSize);
    float iconSize = regular ? static_cast<float>(TTF_FontAscent(regular)) : static_cast<float>(pixelSize);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const Line& line = layout.lines[i];
        float lineX = static_cast<float>(pad) + (layout.width - line.width) * AlignFactor(key.horizontal);
        // Rounded from the line's index rather than summed up, so errors do not build up: an
        // advance of 20.4 puts lines at 0, 20 and 41.
        int lineY = pad + static_cast<int>(std::lround(layout.lineAdvance * static_cast<float>(i)));
        lineOffsets_.push_back(lineX - static_cast<float>(pad));
        std::size_t k = 0;
        while (k < line.items.size()) {
            const Placed& first = line.items[k];
            if (first.atom->kind == Atom::Kind::Sprite) {
                // Icons are kept as rectangles in block pixels, measured from the top and centred
                // in the font height. They are not painted into a layer, so they get no outline.
                icons_.push_back({first.atom->sprite, {lineX + first.x, static_cast<float>(lineY) + (layout.fontHeight - iconSize) * 0.5f, first.width, iconSize}});
                ++k;
                continue;
            }
            // One rendered run: neighbouring atoms of one font and colour.
            std::string run(first.text);
            // Atoms with the same look are joined, spaces included, and rendered in one call
            // placed at the first one's x. A sprite or a change of font, colour or faux bold ends
            // the run.
            std::size_t j = k + 1;
            while (j < line.items.size() && line.items[j].atom->kind != Atom::Kind::Sprite &&
                   line.items[j].atom->font == first.atom->font && line.items[j].atom->color == first.atom->color &&
                   line.items[j].atom->fauxBold == first.atom->fauxBold) {
                run += line.items[j].text;
                ++j;
            }
            TTF_Font* font = FontCache::Get(VariantPath(first.atom->font), pixelSize);
            if (font) {
                // The fallback font may sit higher or lower; align the runs on their baselines.
                int baselineShift = regular ? TTF_FontAscent(regular) - TTF_FontAscent(font) : 0;
                if (SDL_Surface* glyphs = RenderWhite(font, run)) {
                    // Text without a colour of its own is painted white and tinted when drawn, so
                    // a new draw colour needs no new render. Coloured text has its colour painted
                    // in and needs a separate layer.
                    SDL_Surface*& layer = first.atom->color ? colored : plain;
                    // Created on first use, so text of a single kind needs just one layer.
                    if (!layer) layer = NewLayer(width, height);
                    int runX = static_cast<int>(std::lround(lineX + first.x));
                    Color runColor = first.atom->color.value_or(Color::White());
                    if (layer) Blend(layer, glyphs, runX, lineY + baselineShift, runColor);
                    if (layer && first.atom->fauxBold) {
                        // The same glyphs are painted again one pixel further right each time; at
                        // size 48 that is at 1 and 2.
                        for (int dx = 1; dx <= FauxBoldOffset(pixelSize); ++dx) Blend(layer, glyphs, runX + dx, lineY + baselineShift, runColor);
                    }
                    SDL_FreeSurface(glyphs);
                }
            }
            k = j;
        }
    }
    // Built from the finished surfaces, before they are turned into textures. A fully transparent
    // outline is skipped, though its padding stays.
    if (pad > 0 && key.outlineColor.a > 0.0f) {
        if (SDL_Surface* outline = Outline({plain, colored}, width, height, pad, key.outlineColor)) {
            outlineLayer_ = Texture::FromSurface(outline, "richtext-outline");
        }
    }
    if (plain) plainLayer_ = Texture::FromSurface(plain, "richtext");
    if (colored) colorLayer_ = Texture::FromSurface(colored, "richtext-colour");
    renderedPixels_ = {static_cast<float>(width), static_cast<float>(height)};
}

// Collects what the image depends on into a key, renders if that differs from the last one, then
// places the block in the rect.
void RichText::Draw(CanvasDrawContext& context) {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    EnsureParsed();
    float scale = context.ScaleFactor();
    Rect local = rect->GetRect();
    Key key;
    key.parseVersion = parseVersion_;
    // Text is rendered at screen resolution, so a change of canvas scale usually leads to a new
    // render.
    key.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    if (autoSize_) {
        key.autoMin = std::max(1, static_cast<int>(std::lround(autoMin_ * scale)));
        key.autoMax = std::max(key.autoMin, static_cast<int>(std::lround(autoMax_ * scale)));
        key.heightLimit = static_cast<int>(std::floor(local.height * scale));
        key.pixelSize = 0;
    }
    // Zero means no wrapping, so a very narrow rect is raised to 1 to keep it on. Likewise, a thin
    // outline below is raised to one pixel rather than rounded away.
    key.wrapWidth = wrap_ ? std::max(1, static_cast<int>(std::floor(local.width * scale))) : 0;
    key.lineSpacing = lineSpacing_;
    key.horizontal = horizontal_;
    key.outlinePixels = outlineWidth_ > 0.0f ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * scale))) : 0;
    key.outlineColor = outlineColor_;
    key.font = fontPath_;
    // Pixel size is left out under auto size because the stored key holds the chosen size while
    // the new one holds 0.
    bool same = hasRendered_ && key.parseVersion == renderedKey_.parseVersion && key.wrapWidth == renderedKey_.wrapWidth &&
                key.lineSpacing == renderedKey_.lineSpacing && key.horizontal == renderedKey_.horizontal &&
                key.outlinePixels == renderedKey_.outlinePixels && key.outlineColor == renderedKey_.outlineColor &&
                key.font == renderedKey_.font && key.autoMin == renderedKey_.autoMin && key.autoMax == renderedKey_.autoMax &&
                key.heightLimit == renderedKey_.heightLimit && (autoSize_ || key.pixelSize == renderedKey_.pixelSize);
    if (!same) Render(key, static_cast<int>(std::floor(local.width * scale)));
    // Back from pixels to canvas units.
    appliedFontSize_ = static_cast<float>(renderedKey_.pixelSize) / scale;

    // Text made only of sprites has no layer, so its block size comes from renderedPixels_.
    Texture* any = plainLayer_ ? plainLayer_.get() : colorLayer_ ? colorLayer_.get() : outlineLayer_.get();
    float blockW = any ? static_cast<float>(any->Width()) : renderedPixels_.x;
    float blockH = any ? static_cast<float>(any->Height()) : renderedPixels_.y;
    if (blockW <= 0.0f || blockH <= 0.0f) return;
    Rect area = context.ToScreen(rect->CanvasRect());
    // The block is rendered for the canvas scale; the object's own scale (a press effect,
    // a pop-in) stretches it rather than rendering again.
    float sx = local.width > 0.0f ? area.width / (local.width * scale) : 1.0f;
    float sy = local.height > 0.0f ? area.height / (local.height * scale) : 1.0f;
    // Block and padding are stretched alike so the text keeps its place in the rect while the
    // object is scaled.
    float w = blockW * sx, h = blockH * sy;
    float padX = static_cast<float>(blockPad_) * sx, padY = static_cast<float>(blockPad_) * sy;
    // The padding hangs outside the rect, so the text itself, not its outline, lines up with the
    // edge. When centred, the padding on both sides cancels out.
    float x = area.x - padX;
    if (horizontal_ == HorizontalAlignment::Center) x = area.x + (area.width - w) * 0.5f;
    if (horizontal_ == HorizontalAlignment::Right) x = area.x + area.width - w + padX;
    // Screen y grows upwards here, so top alignment starts from the rect's upper edge and
    // subtracts the block's height.
    float y = area.y + area.height - h + padY;
    if (vertical_ == VerticalAlignment::Middle) y = area.y + (area.height - h) * 0.5f;
    if (vertical_ == VerticalAlignment::Bottom) y = area.y - padY;
    // Whole pixels keep an unstretched block from being blurred by sampling between texels.
    x = std::floor(x);
    y = std::floor(y);
    Color base = DrawColor();
    // Coloured text and sprites take the tint and the final alpha but not the text colour, so they
    // keep their own colours and still fade with the rest.
    Color faded = Tint().WithAlpha(base.a);
    auto draw = [&](const std::shared_ptr<Texture>& layer, Color color) {
        if (!layer) return;
        Rect source{0.0f, 0.0f, static_cast<float>(layer->Width()), static_cast<float>(layer->Height())};
        context.DrawTextureScreen(layer, source, {x, y, source.width * sx, source.height * sy}, color);
    };
    // The outline goes first so that the text covers its inner part. It takes only the alpha, as
    // its colour is already in the texture.
    draw(outlineLayer_, Color::White().WithAlpha(base.a));
    draw(colorLayer_, faded);
    draw(plainLayer_, base);
    for (const Icon& icon : icons_) {
        Rect px = icon.sprite->PixelRect();
        // Icon positions count down from the block's top while the screen counts up: in a block 40
        // high, an icon at 4 with height 20 starts 40 - 4 - 20 = 16 above the bottom.
        Rect screen{x + icon.block.x * sx, y + (blockH - icon.block.y - icon.block.height) * sy, icon.block.width * sx,
                    icon.block.height * sy};
        context.DrawTextureScreen(icon.sprite->GetTexture(), px, screen, faded);
    }
    // In canvas units and without the object's own scale, so a press effect does not change the
    // reported size.
    renderedSize_ = {blockW / scale, blockH / scale};
}

// Measures the string as a single line in the regular face at the unscaled font size. Markup,
// wrapping and the fallback font play no part.
float RichText::MeasureWidth(const std::string& plain) const {
    int px = std::max(1, static_cast<int>(std::lround(fontSize_)));
    return static_cast<float>(TextWidth(FontCache::Get(VariantPath(0), px), plain));
}

// The preferred width is that of the widest line with wrapping off, in canvas units. Size and
// spacing are compared beside the version because their changes do not raise it.
void RichText::CalculateLayoutInputHorizontal() {
    EnsureParsed();
    // Measuring is the slow part; layout asks every frame, the answer changes rarely.
    int px = std::max(1, static_cast<int>(std::lround(fontSize_)));
    if (measuredVersion_ == parseVersion_ && measuredSize_ == px && measuredSpacing_ == lineSpacing_) return;
    measuredVersion_ = parseVersion_;
    measuredSize_ = px;
    measuredSpacing_ = lineSpacing_;
    // No real wrap width is negative, so this forces the height to be measured again.
    measuredWrap_ = -1;
    preferred_.x = LayOut(px, 0).width;
}

// The horizontal step runs first to refresh measuredSize_ and drop an outdated height. In a
// rebuild the rect's width is already set by then, so the height is that of the text wrapped to
// its new width.
void RichText::CalculateLayoutInputVertical() {
    CalculateLayoutInputHorizontal();
    RectTransform* rect = rectTransform();
    int wrap = wrap_ && rect ? std::max(1, static_cast<int>(std::floor(rect->GetRect().width))) : 0;
    if (wrap == measuredWrap_) return;
    measuredWrap_ = wrap;
    preferred_.y = LayOut(measuredSize_, wrap).height;
}

} // namespace engine
