/*
 * Decides which language the dialogue runtime uses and records the player's choice. At start a
 * stored choice is tried first, then the device's language, then the fallback. A later change goes
 * through SetLanguage, which updates the runtime, the preference and the listeners in that order.
 */
#include "app/localisation/LocalizationController.h"

#include "app/localisation/DeviceLanguage.h"
#include "dialogue/text/Localization.h"
#include "dialogue/text/TextTable.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

using dialogue::SystemLanguage;

engine::Event<>& LocalizationController::OnLanguageChanged() {
    static engine::Event<> event;
    return event;
}

void LocalizationController::SetLanguage(std::string_view languageCode) {
    if (dialogue::Localization::Language() == languageCode) {
        engine::Log::Info(engine::Format("Language is already set to {0}", std::string(languageCode)));
        return;
    }
    dialogue::Localization::SetLanguage(languageCode);
    engine::Log::Info(engine::Format("Language set to {0}", dialogue::Localization::Language()));
    engine::PreferenceStore::SetString(LANGUAGE_PREFERENCE, dialogue::Localization::Language());
    // Raised last, so listeners already find the new language in the runtime and in the
    // preference.
    OnLanguageChanged().Invoke();
}

std::string LocalizationController::ChooseLanguage(SystemLanguage systemLanguage, const dialogue::TextTable* supported) {
    switch (systemLanguage) {
    case SystemLanguage::Chinese:
    // The Chinese codes are returned without consulting the table, unlike the other languages
    // below.
    case SystemLanguage::ChineseTraditional: return "zh-TW";
    case SystemLanguage::ChineseSimplified: return "zh-CN";
    default: break;
    }
    const std::string code = dialogue::Localization::GetLanguageCode(systemLanguage);
    // With a table of "en", "zh-TW" and "zh-CN", the code "fr" fails here and ends as "zh-TW". A
    // null table also leads to the fallback.
    if (!code.empty() && supported != nullptr && supported->HasLanguage(code)) return code;
    return FALLBACK_LANGUAGE;
}

std::vector<std::string> LocalizationController::OfferedLanguages(const dialogue::TextTable* supported) {
    std::vector<std::string> offered;
    if (supported == nullptr) return offered;
    for (const std::string& language : supported->Languages()) {
        if (language != dialogue::TextTable::DEFAULT_LANGUAGE) offered.push_back(language);
    }
    return offered;
}

std::string LocalizationController::StartLanguage(const dialogue::TextTable* supported) {
    const std::string stored = engine::PreferenceStore::GetString(LANGUAGE_PREFERENCE, "");
    // A stored code the table no longer has is ignored but not erased; "Default" is refused
    // because it is a column and not a language on offer.
    if (!stored.empty() && supported != nullptr && stored != dialogue::TextTable::DEFAULT_LANGUAGE &&
        supported->HasLanguage(stored)) {
        return stored;
    }
    return ChooseLanguage(DeviceLanguage::Current(), supported);
}

void LocalizationController::Start() {
    // A language already in force (chosen earlier this run) is kept.
    if (!dialogue::Localization::Language().empty()) return;
    // Goes straight to the runtime instead of through the static SetLanguage, so a language
    // guessed from the device is not saved as if the player had picked it.
    dialogue::Localization::SetLanguage(StartLanguage(supportedLanguages.get()));
}
