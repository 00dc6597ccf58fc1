#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/FontCache.h"
#include "engine/render/Graphic.h"

struct SDL_Surface;

namespace engine {

class Texture;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// Plain text in a canvas, drawn with SDL_ttf into its rect transform's rectangle:
// one font (by file) and size in canvas units, aligned horizontally and vertically,
// wrapped at the rectangle's width (Chinese breaks between characters), lines
// spaced by a multiple of the font's line height. Text that does not fit runs over
// the rectangle's bottom edge rather than being cut.
//
// Rendering glyphs is slow, so the lines are rendered once into a texture at the
// screen's pixel size and kept until the text, font, size or wrap width (or the
// canvas scale) changes. A colour change recolours that texture's pixels and alpha
// tints it when drawn, so fades and colour changes never render glyphs again; a text
// at zero alpha is neither rendered nor drawn. Lines that stay the same between
// renders are kept, so a typewriter re-renders one line per step. Characters the font
// lacks come from FontCache::FallbackPath(): a text with any such character is
// rendered wholly in the fallback font (it has Latin letters too).
class Text : public Graphic {
public:
    Text() = default;
    explicit Text(std::string text) : text_(std::move(text)) {}
    ~Text() override;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& FontPath() const { return fontPath_; }
    void SetFontPath(std::string path) { fontPath_ = std::move(path); }
    // In canvas units (pixels at the reference resolution).
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    HorizontalAlignment GetHorizontalAlignment() const { return horizontal_; }
    void SetHorizontalAlignment(HorizontalAlignment alignment) { horizontal_ = alignment; }
    VerticalAlignment GetVerticalAlignment() const { return vertical_; }
    void SetVerticalAlignment(VerticalAlignment alignment) { vertical_ = alignment; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
    }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    // 1 is the font's own line height.
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }

    void Draw(CanvasDrawContext& context) override;

    // The size the text needs in canvas units at its font size: the widest line by the
    // lines' height, wrapped at the rectangle's width when wrapping (for layouts).
    Vector2 PreferredSize() const;

    // How many times the text has been rendered (rendering is the slow part).
    int RenderCount() const { return renderCount_; }
    // The rendered block's size in canvas units, as of the last draw.
    Vector2 RenderedSize() const { return renderedSize_; }

private:
    struct Key {
        std::string text;
        std::string font;
        int pixelSize = 0;
        bool bold = false;
        int wrapWidth = 0;
        float lineSpacing = 1.0f;
        HorizontalAlignment horizontal = HorizontalAlignment::Left;
        bool operator==(const Key&) const = default;
    };

    struct CachedLine {
        std::string text;
        SDL_Surface* surface = nullptr;
    };

    void Render(const Key& key);
    static void FreeLines(std::vector<CachedLine>& lines);
    void Bake(Color color);

    std::string text_;
    std::string fontPath_ = FontCache::LATIN_FONT;
    float fontSize_ = 36.0f;
    HorizontalAlignment horizontal_ = HorizontalAlignment::Left;
    VerticalAlignment vertical_ = VerticalAlignment::Top;
    bool wrap_ = true;
    bool bold_ = false;
    float lineSpacing_ = 1.0f;

    Key renderedKey_;
    std::shared_ptr<Texture> rendered_;
    std::uint32_t bakedRgb_ = 0xFFFFFFu; // the colour in rendered_'s pixels
    bool hasRendered_ = false;
    // The rendered lines of the last render, with the font they were rendered in.
    std::vector<CachedLine> lines_;
    TTF_Font* linesFont_ = nullptr;
    int renderCount_ = 0;
    Vector2 renderedSize_;
};

} // namespace engine
