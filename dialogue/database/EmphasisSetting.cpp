/*
 * Converts colours between web codes and the engine's float channels, going through whole bytes
 * from 0 to 255 in both directions.
 */
#include "dialogue/database/EmphasisSetting.h"

#include <cmath>
#include <string>

namespace dialogue {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamps first so the result always fits two hex digits, then rounds to nearest: 0.5 gives 127.5,
// which becomes 128.
int ToByte(float channel) {
    float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    return static_cast<int>(std::lround(clamped * 255.0f));
}

} // namespace

std::optional<engine::Color> EmphasisSetting::ParseWebColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so a six-digit code gives an opaque colour.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = HexDigit(text[i]);
        int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make one channel: "#FF8000" fills 255, 128 and 0.
        bytes[i / 2] = high * 16 + low;
    }
    return engine::Color::FromBytes(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                                    static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
}

std::string EmphasisSetting::WebColor(engine::Color color) {
    static const char* digits = "0123456789ABCDEF";
    std::string text = "#";
    for (float channel : {color.r, color.g, color.b, color.a}) {
        int byte = ToByte(channel);
        // High digit first: 128 is 8 * 16 + 0 and prints as "80".
        text += digits[byte / 16];
        text += digits[byte % 16];
    }
    return text;
}

} // namespace dialogue
