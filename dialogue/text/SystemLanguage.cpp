/*
 * Converts between system languages and codes through one table, and works out the desktop's
 * language from locale names. Current picks an environment variable and hands it to
 * FromLocaleName, which settles Chinese itself and leaves other languages to FromCode.
 */
#include "dialogue/text/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "engine/core/StringUtil.h"

namespace dialogue {
namespace {

// Both directions search this table, so each language and each code should appear once. Unknown
// has no row, which is why it converts to an empty code.
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 15> CODES = {{
    {SystemLanguage::English, "en"},
    {SystemLanguage::Chinese, "zh"},
    {SystemLanguage::ChineseSimplified, "zh-CN"},
    {SystemLanguage::ChineseTraditional, "zh-TW"},
    {SystemLanguage::Japanese, "ja"},
    {SystemLanguage::Korean, "ko"},
    {SystemLanguage::French, "fr"},
    {SystemLanguage::German, "de"},
    {SystemLanguage::Spanish, "es"},
    {SystemLanguage::Portuguese, "pt"},
    {SystemLanguage::Italian, "it"},
    {SystemLanguage::Russian, "ru"},
    {SystemLanguage::Thai, "th"},
    {SystemLanguage::Vietnamese, "vi"},
    {SystemLanguage::Indonesian, "id"},
}};

} // namespace

std::string SystemLanguages::ToCode(SystemLanguage language) {
    for (const auto& [value, code] : CODES) {
        if (value == language) return std::string(code);
    }
    return {};
}

SystemLanguage SystemLanguages::FromCode(std::string_view code) {
    for (const auto& [value, known] : CODES) {
        if (known == code) return value;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguages::FromLocaleName(std::string_view locale) {
    // Cuts off the encoding and modifier, so "zh_TW.UTF-8" becomes "zh_tw" and "de_DE@euro"
    // becomes "de_de".
    std::string name = engine::ToLower(locale.substr(0, locale.find_first_of(".@")));
    std::replace(name.begin(), name.end(), '-', '_');
    if (name.empty() || name == "c" || name == "posix") return SystemLanguage::Unknown;
    std::string language = name.substr(0, name.find('_'));
    if (language == "zh") {
        // A named script outranks the region: "zh_Hans_HK" fails these whole-name comparisons and
        // is found as simplified below, while plain "zh_HK" is traditional.
        if (name.find("hant") != std::string::npos || name == "zh_tw" || name == "zh_hk" || name == "zh_mo") {
            return SystemLanguage::ChineseTraditional;
        }
        if (name.find("hans") != std::string::npos || name == "zh_cn" || name == "zh_sg") {
            return SystemLanguage::ChineseSimplified;
        }
        return SystemLanguage::Chinese;
    }
    // The region is dropped here, so "pt_BR" is looked up as "pt". FromCode compares exactly, and
    // the lower-cased language matches the table's two-letter codes.
    return FromCode(language);
}

SystemLanguage SystemLanguages::Current() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and not empty decides, even when it gives Unknown:
        // LC_ALL=C hides a LANG of "fr_FR".
        if (value != nullptr && *value != '\0') return FromLocaleName(value);
    }
    return SystemLanguage::Unknown;
}

} // namespace dialogue
