/*
 * Settles the device's language from three sources in turn: an override held in a function-local
 * static, the locales SDL reports, then the dialogue runtime's own reading. Unknown is the mark
 * that SDL gave no usable answer and the last source must be asked.
 */
#include "app/localisation/DeviceLanguage.h"

#include <SDL.h>

#include <optional>

namespace {
std::optional<dialogue::SystemLanguage>& Override() {
    static std::optional<dialogue::SystemLanguage> language;
    return language;
}

dialogue::SystemLanguage FromPreferredLocales() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return dialogue::SystemLanguage::Unknown;
    dialogue::SystemLanguage language = dialogue::SystemLanguage::Unknown;
    // SDL ends the array with an entry whose language is null, and a country may be null too. A
    // locale that maps to Unknown is passed over, so a later preference can still decide.
    for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale) {
        language = DeviceLanguage::FromLocale(locale->language, locale->country ? locale->country : "");
        if (language != dialogue::SystemLanguage::Unknown) break;
    }
    // The caller owns the array SDL returns, so it is freed once, after the last read of its
    // strings.
    SDL_free(locales);
    return language;
}
} // namespace

dialogue::SystemLanguage DeviceLanguage::FromLocale(std::string_view language, std::string_view country) {
    std::string name(language);
    // "zh" with "TW" becomes "zh_TW"; without a country "zh-Hant" goes through unchanged.
    if (!country.empty()) name += "_" + std::string(country);
    return dialogue::SystemLanguages::FromLocaleName(name);
}

dialogue::SystemLanguage DeviceLanguage::Current() {
    if (Override()) return *Override();
    dialogue::SystemLanguage language = FromPreferredLocales();
    if (language == dialogue::SystemLanguage::Unknown) language = dialogue::SystemLanguages::Current();
    return language;
}

void DeviceLanguage::SetOverride(dialogue::SystemLanguage language) { Override() = language; }
void DeviceLanguage::ClearOverride() { Override().reset(); }
