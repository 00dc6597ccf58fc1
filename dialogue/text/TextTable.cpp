/*
 * Stores texts per key in a vector indexed by language position, and resolves lookups with
 * fallbacks. keys_ keeps the order of adding while index_ gives quick access, so both must always
 * hold the same keys. Languages are only ever appended, which keeps the stored positions valid.
 * GetFieldText takes the current language from Localization and passes through
 * GetFieldTextForLanguage to GetRawText.
 */
#include "dialogue/text/TextTable.h"

#include <algorithm>

#include "dialogue/text/Localization.h"
#include "engine/core/StringUtil.h"

namespace dialogue {

bool TextTable::useDefaultLanguageForBlankTranslations = true;

TextTable::TextTable() { languages_.emplace_back(DEFAULT_LANGUAGE); }

int TextTable::LanguageIndex(std::string_view language) const {
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        if (languages_[i] == language) return static_cast<int>(i);
    }
    return -1;
}

int TextTable::AddLanguage(std::string_view language) {
    int index = LanguageIndex(language);
    if (index >= 0) return index;
    languages_.emplace_back(language);
    return static_cast<int>(languages_.size() - 1);
}

void TextTable::AddField(std::string_view key) {
    // Only a key new to the map is appended, which keeps keys_ free of duplicates.
    if (index_.try_emplace(std::string(key)).second) keys_.emplace_back(key);
}

void TextTable::SetFieldText(std::string_view key, std::string_view language, std::string_view text) {
    AddField(key);
    auto index = static_cast<std::size_t>(AddLanguage(language));
    std::vector<std::string>& texts = index_[std::string(key)];
    // Grows just far enough: a first text for language 2 makes three slots, with 0 and 1 empty.
    // Texts already present for later languages stay.
    if (texts.size() <= index) texts.resize(index + 1);
    texts[index] = std::string(text);
}

void TextTable::RemoveField(std::string_view key) {
    if (index_.erase(std::string(key)) == 0) return;
    // The erase above proved that the key exists, so find cannot return end(), which erase must
    // not be given.
    keys_.erase(std::find(keys_.begin(), keys_.end(), key));
}

std::string TextTable::GetRawText(std::string_view key, std::string_view language) const {
    auto found = index_.find(std::string(key));
    int languageIndex = LanguageIndex(language);
    if (found == index_.end() || languageIndex < 0) return {};
    const std::vector<std::string>& texts = found->second;
    // The vector may be shorter than the language list, so a language added later reads as empty.
    return static_cast<std::size_t>(languageIndex) < texts.size() ? texts[static_cast<std::size_t>(languageIndex)]
                                                                  : std::string();
}

std::string TextTable::GetFieldText(std::string_view key) const {
    return GetFieldTextForLanguage(key, Localization::Language());
}

std::string TextTable::GetFieldTextForLanguage(std::string_view key, std::string_view language) const {
    if (!HasField(key)) return std::string(key);
    // The fallback to the default language for an unknown code does not depend on the
    // blank-translation setting; that setting matters only for a blank text below.
    std::string text = GetRawText(key, language.empty() || !HasLanguage(language) ? DEFAULT_LANGUAGE : language);
    if (engine::IsBlank(text, engine::SPACES_AND_LINE_BREAKS)) {
        text = useDefaultLanguageForBlankTranslations ? GetRawText(key, DEFAULT_LANGUAGE) : std::string();
        // Reached with a blank default text or with the setting off; the key is returned as it is,
        // without expanding line breaks.
        if (engine::IsBlank(text, engine::SPACES_AND_LINE_BREAKS)) return std::string(key);
    }
    return ExpandLineBreaks(text);
}

std::string TextTable::ExpandLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length check keeps a backslash at the very end as an ordinary character.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            // Skips the 'n' as well, so the four characters a, backslash, n, b become three.
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace dialogue
