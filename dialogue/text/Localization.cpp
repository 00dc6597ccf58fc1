/*
 * Holds the current language code and the change event as function-local statics, created on first
 * use, so other static initialisers can reach them.
 */
#include "dialogue/text/Localization.h"

namespace dialogue {
namespace {
std::string& CurrentLanguage() {
    static std::string language;
    return language;
}
} // namespace

const std::string& Localization::Language() { return CurrentLanguage(); }

void Localization::SetLanguage(std::string_view languageCode) {
    if (CurrentLanguage() == languageCode) return;
    // Stored before the event is raised, because subscribers read the new code through Language().
    CurrentLanguage() = std::string(languageCode);
    OnLanguageChanged().Invoke();
}

engine::Event<>& Localization::OnLanguageChanged() {
    static engine::Event<> event;
    return event;
}

} // namespace dialogue
