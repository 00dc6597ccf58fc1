#pragma once

#include <string>

// The kinds of buttons that share a click sound. The numbers are stored in authored
// data, so they never change.
enum class UIButtonCategory {
    Default = 0,
    Default_UI_Back = 10,
    MainMenu_Core = 100,
};

// The member's name ("MainMenu_Core"), or the number for a value without a name.
std::string UIButtonCategoryName(UIButtonCategory category);
