#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

// A colour of four 8-bit channels (red, green, blue, alpha), as authored content
// writes it: "#RRGGBBAA" (or "#RRGGBB", alpha 255).
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color32&) const = default;

    // Eight upper-case hexadecimal digits, red first: "FF8000FF".
    std::string ToHex() const;
    // "#RRGGBBAA" or "#RRGGBB" (the "#" optional, either case); nothing for any other text.
    static std::optional<Color32> FromHex(std::string_view text);
    engine::Color ToColor() const { return engine::Color::FromBytes(r, g, b, a); }
};
