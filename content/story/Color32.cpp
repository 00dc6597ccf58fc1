/*
 * Converts colours to and from hexadecimal text, two digits a channel in the order red, green,
 * blue, alpha.
 */
#include "content/story/Color32.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string Color32::ToHex() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t channel : {r, g, b, a}) {
        text += digits[channel >> 4];
        text += digits[channel & 0xF];
    }
    return text;
}

std::optional<Color32> Color32::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour: #FF8000 becomes 255, 128, 0, 255.
    std::uint8_t channels[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = HexDigit(text[i]);
        // The length is 6 or 8 here, so the second digit of a pair is always there.
        int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color32 {channels[0], channels[1], channels[2], channels[3]};
}
