/*
 * Defines the shake presets and two lookups, from a text to a level and from a level to its
 * preset. The presets share their first and last values; the two between grow from Small to Large.
 */
#include "story/cameras/CharacterVibrateType.h"

const VibrateArg CharacterVibrateType::Small {0.3f, 0.08f, 20, 0.0f};
const VibrateArg CharacterVibrateType::Medium {0.3f, 0.15f, 25, 0.0f};
const VibrateArg CharacterVibrateType::Large {0.3f, 0.25f, 30, 0.0f};

const VibrateArg& CharacterVibrateType::Get(Level level) {
    switch (level) {
    case Level::SMALL: return Small;
    case Level::LARGE: return Large;
    case Level::MEDIUM:
    default: return Medium;
    }
}

std::optional<CharacterVibrateType::Level> CharacterVibrateType::ParseLevel(std::string_view name) {
    if (name == "SMALL") return Level::SMALL;
    if (name == "MEDIUM") return Level::MEDIUM;
    if (name == "LARGE") return Level::LARGE;
    return std::nullopt;
}
