#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace dialogue {

// One of the database's four emphasis styles, used by "[em1]" to "[em4]" markup in
// dialogue text: a colour and three style flags.
struct EmphasisSetting {
    engine::Color color = engine::Color::White();
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const EmphasisSetting&) const = default;

    // A web colour code "#RRGGBB" or "#RRGGBBAA" (hexadecimal, either case), or nothing.
    static std::optional<engine::Color> ParseWebColor(std::string_view text);
    // The colour as "#RRGGBBAA" in upper case.
    static std::string WebColor(engine::Color color);
};

} // namespace dialogue
