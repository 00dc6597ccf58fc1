#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// One piece of parsed rich text: a run of text in one style, an inline sprite, or a
// line break.
struct RichTextSpan {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::string text;
    // The colour of a <color> tag in force; none: the graphic's own colour.
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    std::string atlas;  // sprites: the atlas name (the default atlas when the tag names none)
    std::string sprite; // sprites: the sprite's name
    bool operator==(const RichTextSpan&) const = default;
};

// Reads the markup the game's texts use:
//   <color=red> </color>        named colours (black, blue, green, orange, purple, red,
//                               white, yellow, grey, cyan, magenta, brown, lime) or
//   <color=#RRGGBB> <color=#RRGGBBAA>   hexadecimal, quoted or not; colours nest
//   <b> </b>  <i> </i>          bold and italic
//   <br>  and a line feed       line breaks
//   <sprite="TextEmoji" name="Diamond">  <sprite name="Coin">   inline icons
// Anything else in angle brackets (an unknown tag, a "<" without a ">", a bad colour)
// is kept as literal text, so content never loses characters to a typo.
class RichTextParser {
public:
    static std::vector<RichTextSpan> Parse(std::string_view markup);
    // The text without any markup interpretation (input fields): only line feeds break.
    static std::vector<RichTextSpan> Plain(std::string_view text);
    // A colour value of a tag ("red", "#FF000080"), or none.
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace engine
