#pragma once

#include <string>
#include <string_view>

namespace dialogue {

// The device's language as the platform reports it. Chinese is the value for a Chinese
// system that does not say which script it uses.
enum class SystemLanguage {
    Unknown,
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    French,
    German,
    Spanish,
    Portuguese,
    Italian,
    Russian,
    Thai,
    Vietnamese,
    Indonesian,
};

// Conversion between system languages and the runtime's language codes (ISO 639-1 style:
// "en", "zh", "zh-CN", "zh-TW", "ja", ...). An unknown language has the empty code; a code
// the runtime does not know converts to Unknown.
class SystemLanguages {
public:
    static std::string ToCode(SystemLanguage language);
    static SystemLanguage FromCode(std::string_view code);
    // Reads a POSIX locale name such as "zh_TW.UTF-8", "zh_Hans", "en_US" or "C" (Unknown).
    static SystemLanguage FromLocaleName(std::string_view locale);
    // The desktop's language from the LC_ALL, LC_MESSAGES and LANG environment variables.
    static SystemLanguage Current();
};

} // namespace dialogue
