#pragma once

#include <array>
#include <span>
#include <string_view>

// The visual camera's full-screen effects; stored as its number. The visual camera
// names it as its own nested type (StoryVisualCamera::PostProcessEffect).
enum class PostProcessEffect : int {
    NONE = 0,
    FLASH_BACK = 1,
};

// Member names by value, for content files and messages.
inline std::span<const std::string_view> EnumNames(PostProcessEffect) {
    static constexpr std::array<std::string_view, 2> names {"NONE", "FLASH_BACK"};
    return names;
}
