/*
 * Turns a category into readable text for log messages, falling back to its number for unnamed
 * values.
 */
#include "ui/buttons/UIButtonCategory.h"

std::string UIButtonCategoryName(UIButtonCategory category) {
    switch (category) {
    case UIButtonCategory::Default: return "Default";
    case UIButtonCategory::Default_UI_Back: return "Default_UI_Back";
    case UIButtonCategory::MainMenu_Core: return "MainMenu_Core";
    }
    return std::to_string(static_cast<int>(category));
}
