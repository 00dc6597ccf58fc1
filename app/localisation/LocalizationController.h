#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/text/SystemLanguage.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace dialogue {
class TextTable;
}

// Chooses the game's language and changes it. The language itself lives in the
// dialogue runtime (dialogue::Localization) for the whole run; this controller only
// picks one when none is in force, when it starts, and changes it when the player asks
// (SetLanguage, which then raises the app-wide OnLanguageChanged). The runtime forgets
// the language at exit, so the player's choice is kept in the preference
// LANGUAGE_PREFERENCE and wins over the device's system language at the next start.
//
// `supportedLanguages` is shared content (the UI text table): its languages after the
// "Default" column are the languages the game offers.
class LocalizationController : public engine::Component {
public:
    // The language for players whose system language the game does not offer.
    static constexpr const char* FALLBACK_LANGUAGE = "zh-TW";
    // The preference holding the language the player picked.
    static constexpr const char* LANGUAGE_PREFERENCE = "LANGUAGE";

    // Configured field.
    std::shared_ptr<const dialogue::TextTable> supportedLanguages;

    // Raised after the player changed the language (not for the first choice).
    static engine::Event<>& OnLanguageChanged();

    // Sets the runtime's language and remembers it; the code already in force only logs.
    static void SetLanguage(std::string_view languageCode);

    // The first-start choice: Chinese of either unspecified or Traditional script ->
    // "zh-TW", Simplified -> "zh-CN", any other language -> its code when `supported`
    // has it, else "zh-TW".
    static std::string ChooseLanguage(dialogue::SystemLanguage systemLanguage, const dialogue::TextTable* supported);
    // The offered language codes in the table's order, without "Default".
    static std::vector<std::string> OfferedLanguages(const dialogue::TextTable* supported);
    // What Start sets: the player's stored choice while the game still offers it, else
    // ChooseLanguage for the device's language.
    static std::string StartLanguage(const dialogue::TextTable* supported);

    void Start() override;
};
