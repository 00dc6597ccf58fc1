#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/FontCache.h"
#include "engine/render/Text.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class Sprite;
class Texture;

// Text with markup (RichTextParser: colours, bold, italic, line breaks, inline sprite
// icons from registered SpriteAtlases) drawn through SDL_ttf into its rect: aligned,
// wrapped at the rect's width (Chinese between characters), optionally auto-sized to
// the largest font size between a min and a max that fits the rect, with an outline
// of a colour and width. Characters its font lacks come from the fallback font.
//
// Cost model: the markup is parsed once per text change; lines are laid out and
// rendered into textures only when the text, font, size, wrap width, alignment,
// outline or canvas scale change. The untagged text is rendered white and tinted by
// the graphic's colour when drawn, so colour and alpha fades cost nothing; tagged
// colours and the outline are baked and only faded.
class RichText : public UIGraphic, public ILayoutElement {
public:
    RichText() = default;
    explicit RichText(std::string text) : text_(std::move(text)) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // Off: the text is shown as written, tags included (input fields).
    bool IsRichText() const { return richText_; }
    void SetRichText(bool rich);
    const std::string& FontPath() const { return fontPath_; }
    void SetFontPath(std::string path) { SetLayoutSetting(*this, fontPath_, std::move(path)); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { SetLayoutSetting(*this, fontSize_, size); }
    HorizontalAlignment GetHorizontalAlignment() const { return horizontal_; }
    VerticalAlignment GetVerticalAlignment() const { return vertical_; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
    }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { SetLayoutSetting(*this, wrap_, wrap); }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { SetLayoutSetting(*this, lineSpacing_, spacing); }
    Color OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color color) { outlineColor_ = color; }
    // In canvas units; 0 draws no outline.
    float OutlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float width) { outlineWidth_ = width; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize, float minSize = 18.0f, float maxSize = 72.0f);
    float AutoSizeMin() const { return autoMin_; }
    float AutoSizeMax() const { return autoMax_; }

    // The parsed markup (parsed now if the text changed).
    const std::vector<RichTextSpan>& Spans();
    // The font size of the last draw (the auto-size result when auto-sizing).
    float AppliedFontSize() const { return appliedFontSize_; }
    // The drawn block's size in canvas units, as of the last draw.
    Vector2 RenderedSize() const { return renderedSize_; }
    int LineCount() const { return lineCount_; }
    // How often the markup was parsed and the block laid out and rendered.
    int ParseCount() const { return parseCount_; }
    int RenderCount() const { return renderCount_; }
    // The width of plain text in canvas units at the font size (caret placement).
    float MeasureWidth(const std::string& plain) const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float PreferredWidth() const override { return preferred_.x; }
    float PreferredHeight() const override { return preferred_.y; }

    void Draw(CanvasDrawContext& context) override;

    // One unit of layout: a word, a run of spaces, a single CJK character, an icon or a break.
    struct Atom {
        enum class Kind { Word, Space, Sprite, Break };
        Kind kind = Kind::Word;
        std::string text;
        int font = 0; // 0 regular, 1 bold, 2 italic, 3 bold italic, 4 fallback
        std::optional<Color> color;
        std::shared_ptr<Sprite> sprite;
        bool glued = false; // no line break allowed before it
        bool fauxBold = false; // bold asked of a font without a bold face: drawn twice, offset
    };

private:
    struct Placed {
        const Atom* atom;
        std::string_view text; // the atom's text, or the part of a word broken over lines
        float x;
        float width;
    };
    struct Line {
        std::vector<Placed> items;
        float width = 0.0f;
    };
    struct Layout {
        std::vector<Line> lines;
        int pixelSize = 0;
        float lineAdvance = 0.0f;
        int fontHeight = 0;
        float width = 0.0f;
        float height = 0.0f;
    };
    struct Icon {
        std::shared_ptr<Sprite> sprite;
        Rect block; // pixels in the block, y from the top
    };
    struct Key {
        int parseVersion = 0;
        int pixelSize = 0;
        int autoMin = 0, autoMax = 0, heightLimit = 0;
        int wrapWidth = 0;
        float lineSpacing = 1.0f;
        HorizontalAlignment horizontal = HorizontalAlignment::Left;
        int outlinePixels = 0;
        Color outlineColor;
        std::string font;
        bool operator==(const Key&) const = default;
    };

    void EnsureParsed();
    void BuildAtoms();
    std::string VariantPath(int font) const;
    Layout LayOut(int pixelSize, int wrapWidth) const;
    // Places a word wider than the line over as many lines as it takes.
    static void BreakLongWord(const Atom& atom, int wrapWidth, const std::function<float(std::string_view)>& measure,
                              const std::function<void(std::string_view, float, bool)>& place);
    int ChooseAutoSize(int minPx, int maxPx, int wrapWidth, int widthLimit, int heightLimit) const;
    void Render(const Key& key, int widthLimit);

    std::string text_;
    bool richText_ = true;
    std::string fontPath_ = FontCache::LATIN_FONT;
    float fontSize_ = 36.0f;
    HorizontalAlignment horizontal_ = HorizontalAlignment::Left;
    VerticalAlignment vertical_ = VerticalAlignment::Top;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0.0f;
    bool autoSize_ = false;
    float autoMin_ = 18.0f;
    float autoMax_ = 72.0f;

    bool parsed_ = false;
    int parseVersion_ = 0;
    std::vector<RichTextSpan> spans_;
    std::vector<Atom> atoms_;
    std::string atomsFont_;

    bool hasRendered_ = false;
    Key renderedKey_;
    std::shared_ptr<Texture> plainLayer_;
    std::shared_ptr<Texture> colorLayer_;
    std::shared_ptr<Texture> outlineLayer_;
    std::vector<Icon> icons_;
    int blockPad_ = 0;
    std::vector<float> lineOffsets_;

    Vector2 preferred_;
    int measuredVersion_ = -1;
    int measuredSize_ = 0;
    float measuredSpacing_ = 0.0f;
    int measuredWrap_ = -1;
    float appliedFontSize_ = 0.0f;
    // The block as rendered, in pixels (a block of icons alone has no layer to measure).
    Vector2 renderedPixels_;
    Vector2 renderedSize_;
    int lineCount_ = 0;
    int parseCount_ = 0;
    int renderCount_ = 0;
};

} // namespace engine
