/*
 * Turns marked-up text into a flat list of spans: runs of text in one style, inline sprites and
 * line breaks. Parse scans for bracketed tags and hands each body to ApplyTag, which either
 * changes the running Style or yields a span. The text between tags goes through AppendLines,
 * which splits it at line feeds, and AppendText, which stamps the current style on each piece.
 * Plain shares that line splitting but uses an empty style and looks for no tags.
 */
#include "engine/ui/RichTextParser.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/StringUtil.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

namespace {

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // The length test keeps a lone quote character from counting as both the opening and the
    // closing one. The result is a view into the caller's buffer, so it lives only as long as that
    // does.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reads `key=value` pairs (values quoted or bare) of a tag body after its name.
std::map<std::string, std::string> Attributes(std::string_view body) {
    std::map<std::string, std::string> out;
    std::size_t pos = 0;
    while (pos < body.size()) {
        while (pos < body.size() && std::isspace(static_cast<unsigned char>(body[pos]))) ++pos;
        std::size_t keyStart = pos;
        while (pos < body.size() && body[pos] != '=' && !std::isspace(static_cast<unsigned char>(body[pos]))) ++pos;
        std::string key = ToLower(body.substr(keyStart, pos - keyStart));
        std::string value;
        if (pos < body.size() && body[pos] == '=') {
            ++pos;
            if (pos < body.size() && (body[pos] == '"' || body[pos] == '\'')) {
                char quote = body[pos++];
                std::size_t end = body.find(quote, pos);
                // A value without its closing quote runs to the end of the body; pos then lands
                // past the end, which ends the outer loop.
                if (end == std::string_view::npos) end = body.size();
                value = std::string(body.substr(pos, end - pos));
                pos = end + 1;
            } else {
                std::size_t start = pos;
                while (pos < body.size() && !std::isspace(static_cast<unsigned char>(body[pos]))) ++pos;
                value = std::string(body.substr(start, pos - start));
            }
        }
        // A stray "=" with no key before it, or trailing white space, gives an empty key and is
        // dropped. A repeated key keeps its last value.
        if (!key.empty()) out[key] = value;
    }
    return out;
}

// The formatting in force at one point of the scan. Colours form a stack, so closing one brings
// back the colour around it. Bold and italic are depths: in "<b><b>x</b>y</b>" the y is still bold
// at depth 1.
struct Style {
    std::vector<Color> colors;
    int bold = 0;
    int italic = 0;
};

void AppendText(std::vector<RichTextSpan>& spans, const Style& style, std::string_view text) {
    if (text.empty()) return;
    RichTextSpan span;
    span.text = std::string(text);
    if (!style.colors.empty()) span.color = style.colors.back();
    span.bold = style.bold > 0;
    span.italic = style.italic > 0;
    // Joins text to the previous span when the style is equal, so "a<b></b>c" gives one span "ac".
    // A break or sprite in between prevents the join.
    if (!spans.empty() && spans.back().kind == RichTextSpan::Kind::Text && spans.back().color == span.color &&
        spans.back().bold == span.bold && spans.back().italic == span.italic) {
        spans.back().text += span.text;
        return;
    }
    spans.push_back(std::move(span));
}

// Text with line feeds as breaks.
void AppendLines(std::vector<RichTextSpan>& spans, const Style& style, std::string_view text) {
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Empty pieces add no span, so "a\n\nb" becomes text, break, break, text.
        AppendText(spans, style, line);
        if (end == std::string_view::npos) return;
        spans.push_back({RichTextSpan::Kind::LineBreak});
        start = end + 1;
    }
}

// Applies a tag; false when it is not one we know (it then stays as text).
bool ApplyTag(std::string_view body, Style& style, std::vector<RichTextSpan>& spans) {
    std::string_view trimmed = Trim(body);
    std::string lower = ToLower(trimmed);
    if (lower == "br" || lower == "br/" || lower == "br /") {
        spans.push_back({RichTextSpan::Kind::LineBreak});
        return true;
    }
    if (lower == "b") return ++style.bold, true;
    if (lower == "i") return ++style.italic, true;
    // Stops at zero, so a stray closing tag can't cancel a later opening one.
    if (lower == "/b") return style.bold = std::max(0, style.bold - 1), true;
    if (lower == "/i") return style.italic = std::max(0, style.italic - 1), true;
    if (lower == "/color") {
        if (!style.colors.empty()) style.colors.pop_back();
        return true;
    }
    if (lower.rfind("color=", 0) == 0) {
        auto color = RichTextParser::ParseColor(trimmed.substr(6));
        if (!color) return false;
        style.colors.push_back(*color);
        return true;
    }
    // The character after "sprite" must be "=" or white space, so a longer word that merely starts
    // with it is not taken for this tag.
    if (lower.rfind("sprite", 0) == 0 && (lower.size() == 6 || lower[6] == '=' || std::isspace(static_cast<unsigned char>(lower[6])))) {
        // The tag name is read as a key too: in <sprite="TextEmoji" name="Diamond"> the key
        // "sprite" holds the atlas, while in <sprite name="Coin"> it is present but empty and the
        // default atlas is used.
        auto attributes = Attributes(trimmed);
        RichTextSpan span;
        span.kind = RichTextSpan::Kind::Sprite;
        span.atlas = attributes.count("sprite") && !attributes["sprite"].empty() ? attributes["sprite"]
                                                                                 : SpriteAtlas::DEFAULT_ATLAS;
        // An icon without a name is rejected, which leaves the tag as text.
        if (!attributes.count("name") || attributes["name"].empty()) return false;
        span.sprite = attributes["name"];
        spans.push_back(std::move(span));
        return true;
    }
    return false;
}

} // namespace

std::optional<Color> RichTextParser::ParseColor(std::string_view value) {
    std::string_view v = Unquote(value);
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return std::nullopt;
        // Alpha starts at 255, so a six-digit colour is opaque. "#FF8000" fills the first three
        // bytes with 255, 8 * 16 + 0 = 128 and 0.
        int bytes[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < v.size() / 2; ++i) {
            int hi = HexDigit(v[i * 2]), lo = HexDigit(v[i * 2 + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[i] = hi * 16 + lo;
        }
        return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    // Built once, on the first call that gets this far. Keys must be lower case because the lookup
    // lowers the value first.
    static const std::map<std::string, Color> named{
        {"black", Color::Black()},           {"white", Color::White()},
        {"red", {1.0f, 0.0f, 0.0f}},         {"green", {0.0f, 0.5f, 0.0f}},
        {"blue", {0.0f, 0.0f, 1.0f}},        {"yellow", {1.0f, 1.0f, 0.0f}},
        {"orange", {1.0f, 0.5f, 0.0f}},      {"purple", {0.63f, 0.13f, 0.94f}},
        {"grey", {0.5f, 0.5f, 0.5f}},        {"gray", {0.5f, 0.5f, 0.5f}},
        {"cyan", {0.0f, 1.0f, 1.0f}},        {"magenta", {1.0f, 0.0f, 1.0f}},
        {"brown", {0.65f, 0.16f, 0.16f}},    {"lime", {0.0f, 1.0f, 0.0f}},
    };
    auto it = named.find(ToLower(v));
    if (it == named.end()) return std::nullopt;
    return it->second;
}

std::vector<RichTextSpan> RichTextParser::Parse(std::string_view markup) {
    std::vector<RichTextSpan> spans;
    Style style;
    std::size_t pos = 0, textStart = 0;
    while (pos < markup.size()) {
        if (markup[pos] != '<') {
            ++pos;
            continue;
        }
        std::size_t close = markup.find('>', pos);
        std::size_t nextOpen = markup.find('<', pos + 1);
        // Another "<" before the next ">" means this one opens no tag: in "1 < 2 <b>x" the first
        // bracket is skipped and the scan still finds <b>.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++pos; // a lone "<" is text
            continue;
        }
        std::string_view body = markup.substr(pos + 1, close - pos - 1);
        Style before = style;
        // A tag's own spans are collected apart because the text before the tag must be added to
        // the list first.
        std::vector<RichTextSpan> tagSpans;
        if (!ApplyTag(body, style, tagSpans)) {
            style = before;
            // textStart stays where it was, so the rejected tag is later emitted together with the
            // text around it.
            ++pos;
            continue;
        }
        // Uses the style from before the tag, since this text precedes it: in "a<b>c" the "a" must
        // not turn bold.
        AppendLines(spans, before, markup.substr(textStart, pos - textStart));
        spans.insert(spans.end(), tagSpans.begin(), tagSpans.end());
        pos = close + 1;
        textStart = pos;
    }
    // Text after the last tag; tags left open simply stay in force to the end.
    AppendLines(spans, style, markup.substr(textStart));
    return spans;
}

std::vector<RichTextSpan> RichTextParser::Plain(std::string_view text) {
    std::vector<RichTextSpan> spans;
    AppendLines(spans, Style{}, text);
    return spans;
}

} // namespace engine
