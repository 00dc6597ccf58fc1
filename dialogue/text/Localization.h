#pragma once

#include <string>
#include <string_view>

#include "dialogue/text/SystemLanguage.h"
#include "engine/core/Event.h"

namespace dialogue {

// The runtime's current language, one setting for the whole run (main thread). Every
// text-table lookup and every localised dialogue-database text uses it. The code is
// empty until the game sets one; empty means each table's default language and the
// database's own fields. The setting lives for the run only: the game stores the
// player's choice itself if it wants it kept across restarts.
class Localization {
public:
    static const std::string& Language();
    // Sets the code (the same code again changes nothing and raises nothing) and raises
    // OnLanguageChanged, so the runtime's localised components refresh.
    static void SetLanguage(std::string_view languageCode);
    static engine::Event<>& OnLanguageChanged();

    static std::string GetLanguageCode(SystemLanguage language) { return SystemLanguages::ToCode(language); }
    static SystemLanguage GetSystemLanguage(std::string_view languageCode) { return SystemLanguages::FromCode(languageCode); }
};

} // namespace dialogue
