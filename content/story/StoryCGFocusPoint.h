#pragma once

#include <array>
#include <span>
#include <string_view>

// Where a still CG is anchored; stored as its number. The CG presenter names it as its
// own nested type (StoryCGBehaviour::FocusPoint).
enum class StoryCGFocusPoint : int {
    CENTER = 0,
    TOP = 1,
    BOTTOM = 2,
    LEFT = 3,
    RIGHT = 4,
};

inline std::span<const std::string_view> EnumNames(StoryCGFocusPoint) {
    static constexpr std::array<std::string_view, 5> names {"CENTER", "TOP", "BOTTOM", "LEFT", "RIGHT"};
    return names;
}
