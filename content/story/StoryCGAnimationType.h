#pragma once

#include <array>
#include <span>
#include <string_view>

// How a CG pans when it is shown; stored as its number. The CG presenter names it as
// its own nested type (StoryCGBehaviour::AnimationType).
enum class StoryCGAnimationType : int {
    NONE = 0,
    LEFT_TO_RIGHT = 1,
    RIGHT_TO_LEFT = 2,
    TOP_TO_BOTTOM = 3,
    BOTTOM_TO_TOP = 4,
};

inline std::span<const std::string_view> EnumNames(StoryCGAnimationType) {
    static constexpr std::array<std::string_view, 5> names {"NONE", "LEFT_TO_RIGHT", "RIGHT_TO_LEFT",
                                                            "TOP_TO_BOTTOM", "BOTTOM_TO_TOP"};
    return names;
}
