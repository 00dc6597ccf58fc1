#include "ui/dialogue/TypewriterMarkup.h"

#include <algorithm>

#include "engine/core/StringUtil.h"
#include "engine/ui/RichTextParser.h"

using engine::RichTextParser;
using engine::RichTextSpan;

TypewriterMarkup::TypewriterMarkup(std::string markup) : markup_(std::move(markup)) { Split(); }

// Asks the renderer's own parser what a "<...>" is, so the typewriter and the drawn text
// always agree on which characters are visible.
TypewriterMarkup::PieceKind TypewriterMarkup::TagKind(std::string_view tag) {
    std::vector<RichTextSpan> spans = RichTextParser::Parse(tag);
    if (spans.size() == 1 && spans[0].kind == RichTextSpan::Kind::Sprite) return PieceKind::Sprite;
    for (const RichTextSpan& span : spans) {
        if (span.kind == RichTextSpan::Kind::Text) return PieceKind::Character; // not a tag: literal text
    }
    std::string lower = engine::ToLower(tag.substr(0, std::min<std::size_t>(tag.size(), 7)));
    if (lower.rfind("<color", 0) == 0 || lower.rfind("</color", 0) == 0) return PieceKind::ColorTag;
    return PieceKind::Tag;
}

void TypewriterMarkup::Split() {
    const std::string& s = markup_;
    std::size_t pos = 0;
    // The next ">" at or after pos, looked for again only once pos has passed it: a line
    // of many "<" without ">" stays linear.
    std::size_t close = s.find('>');
    while (pos < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[pos]);
        if (c == '<') {
            if (close != std::string::npos && close < pos) close = s.find('>', pos);
            std::size_t nextOpen = s.find('<', pos + 1);
            if (close != std::string::npos && (nextOpen == std::string::npos || nextOpen > close)) {
                PieceKind kind = TagKind(std::string_view(s).substr(pos, close - pos + 1));
                if (kind != PieceKind::Character) {
                    pieces_.push_back({kind, pos, close + 1});
                    if (kind == PieceKind::Sprite) ends_.push_back(pieces_.size() - 1);
                    pos = close + 1;
                    continue;
                }
            }
        }
        // One code point: the lead byte and its continuation bytes.
        std::size_t end = pos + 1;
        while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
        bool lineBreak = c == '\n' || c == '\r';
        pieces_.push_back({lineBreak ? PieceKind::Tag : PieceKind::Character, pos, end});
        if (!lineBreak) ends_.push_back(pieces_.size() - 1);
        pos = end;
    }
    // "<br>" is a tag to the parser but breaks the line: it stays a zero-time piece.
}

std::string TypewriterMarkup::Partial(int visible) const {
    int count = CharacterCount();
    if (visible >= count) return markup_;
    visible = std::max(visible, 0);
    std::size_t firstHidden = visible == 0 ? 0 : ends_[static_cast<std::size_t>(visible - 1)] + 1;
    std::size_t cut = firstHidden < pieces_.size() ? pieces_[firstHidden].begin : markup_.size();

    std::string out = markup_.substr(0, cut);
    out += HIDDEN_COLOR_TAG;
    // The rest keeps its bold, italics and breaks (they change the layout) but loses its
    // colours, which would show it; icons are left out, as they draw in the text's own colour.
    for (std::size_t i = firstHidden; i < pieces_.size(); ++i) {
        const Piece& piece = pieces_[i];
        if (piece.kind == PieceKind::ColorTag || piece.kind == PieceKind::Sprite) continue;
        out.append(markup_, piece.begin, piece.end - piece.begin);
    }
    out += "</color>";
    return out;
}
