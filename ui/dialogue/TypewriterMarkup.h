#pragma once

#include <string>
#include <string_view>
#include <vector>

// A rich text split into the characters a typewriter reveals one by one. Tags the rich-text
// renderer understands (colour, bold, italic, line breaks) take no time; every other
// character (a UTF-8 code point, an inline sprite icon, a stray "<" of a tag the renderer
// shows literally) is one step. Line breaks are not steps either: they appear with the
// character after them.
//
// Partial() gives the markup that shows the first n characters while laying the text
// out exactly as the whole line would be laid out: the characters still to come are
// kept, written in a fully transparent colour, so words never jump from one line to the
// next as they are typed. Full() is the original text, untouched.
class TypewriterMarkup {
public:
    TypewriterMarkup() = default;
    explicit TypewriterMarkup(std::string markup);

    const std::string& Full() const { return markup_; }
    int CharacterCount() const { return static_cast<int>(ends_.size()); }
    // The markup that shows the first `visible` characters (clamped to 0..CharacterCount()).
    std::string Partial(int visible) const;

    // The colour the characters still to come are written in.
    static constexpr const char* HIDDEN_COLOR_TAG = "<color=#00000000>";

private:
    enum class PieceKind { Character, Tag, ColorTag, Sprite };
    struct Piece {
        PieceKind kind;
        std::size_t begin;
        std::size_t end;
    };

    void Split();
    static PieceKind TagKind(std::string_view tag);

    std::string markup_;
    std::vector<Piece> pieces_;
    // For each character: the index of the piece that is that character.
    std::vector<std::size_t> ends_;
};
