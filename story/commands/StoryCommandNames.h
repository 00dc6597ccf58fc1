#pragma once

#include <array>
#include <string_view>

// The member names of the enumerations that command parameters name, in member order
// (a member's number is its index).
struct StoryCommandNames {
    static constexpr std::array<std::string_view, 4> ANIMATION_TRACK {"LEFT_TO_RIGHT", "RIGHT_TO_LEFT", "TOP_TO_BOTTOM",
                                                                      "BOTTOM_TO_TOP"};
    static constexpr std::array<std::string_view, 2> POST_PROCESS_EFFECT {"NONE", "FLASH_BACK"};
    static constexpr std::array<std::string_view, 3> SHAKE_LEVEL {"SMALL", "MEDIUM", "LARGE"};
    static constexpr std::array<std::string_view, 5> ENTRY_EFFECT {"SLIDE_IN_LEFT", "SLIDE_IN_RIGHT", "SLIDE_IN_TOP",
                                                                   "SLIDE_IN_BOTTOM", "ZOOM_IN"};
    static constexpr std::array<std::string_view, 5> EXIT_EFFECT {"SLIDE_OUT_LEFT", "SLIDE_OUT_RIGHT", "SLIDE_OUT_TOP",
                                                                  "SLIDE_OUT_BOTTOM", "ZOOM_OUT"};
    static constexpr std::array<std::string_view, 2> MIDDLE_EFFECT {"JELLY", "VIBRATE"};
    // Stands for MEDIUM in shake levels.
    static constexpr std::string_view DEFAULT_LEVEL = "DEFAULT";
};
