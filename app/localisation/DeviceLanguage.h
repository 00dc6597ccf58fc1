#pragma once

#include <string>
#include <string_view>

#include "dialogue/text/SystemLanguage.h"

// The device's system language: the first of the operating system's preferred locales
// (SDL_GetPreferredLocales), else the desktop's LC_ALL / LC_MESSAGES / LANG. Tests (and
// a designer trying another language) can fix it with SetOverride.
class DeviceLanguage {
public:
    static dialogue::SystemLanguage Current();

    // Reads an SDL locale ("zh" with country "TW", "zh-Hant", "en" with "US").
    static dialogue::SystemLanguage FromLocale(std::string_view language, std::string_view country);

    static void SetOverride(dialogue::SystemLanguage language);
    static void ClearOverride();
};
