#pragma once

#include <array>
#include <span>
#include <string_view>

#include "content/StoryEndingType.h"

// Member names of StoryEndingType by value, for story content files and messages.
inline std::span<const std::string_view> EnumNames(StoryEndingType) {
    static constexpr std::array<std::string_view, 6> names {"STAGE_CLEAR",         "GAME_OVER", "COMMON_ROUTE_END",
                                                            "CHARACTER_ROUTE_END", "TRIAL_END", "SIDE_STORY_END"};
    return names;
}
