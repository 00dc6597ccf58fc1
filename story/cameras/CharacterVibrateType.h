#pragma once

#include <optional>
#include <string_view>

#include "story/cameras/VibrateArg.h"

// The three shake presets that serve both the character shakes and the camera shakes
// of the story's commands. Created once, never changed.
class CharacterVibrateType {
public:
    enum class Level { SMALL = 0, MEDIUM = 1, LARGE = 2 };

    static const VibrateArg Small;
    static const VibrateArg Medium;
    static const VibrateArg Large;

    // The preset of a level (MEDIUM for a number outside the enumeration).
    static const VibrateArg& Get(Level level);
    // "SMALL", "MEDIUM", "LARGE" exactly as written; nothing for any other text.
    static std::optional<Level> ParseLevel(std::string_view name);
};
