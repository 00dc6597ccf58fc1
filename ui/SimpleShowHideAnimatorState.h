#pragma once

#include <string_view>

// The state names of show/hide animators; the member's name is the state's name.
enum class SimpleShowHideAnimatorState { Start = 0, Show = 1, Hide = 2, Loop = 3 };

// The animator state name of `state` ("Start", "Show", "Hide", "Loop").
constexpr std::string_view StateName(SimpleShowHideAnimatorState state) {
    switch (state) {
    case SimpleShowHideAnimatorState::Start: return "Start";
    case SimpleShowHideAnimatorState::Show: return "Show";
    case SimpleShowHideAnimatorState::Hide: return "Hide";
    case SimpleShowHideAnimatorState::Loop: return "Loop";
    }
    return "";
}
