#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dialogue {

// Localised texts: fields by key, one text per language. Languages are kept in the order
// they were added; the first, "Default", always exists and holds the text used when a
// language has none. A text table is plain data owned by whoever loaded it (a data asset
// of the game, a test); lookups never fail:
// - a key the table does not have returns the key itself;
// - a blank text in the asked language returns the default-language text when
//   useDefaultLanguageForBlankTranslations is on (the default), else the key;
// - the two characters backslash and 'n' come back as a line break.
class TextTable {
public:
    static constexpr std::string_view DEFAULT_LANGUAGE = "Default";
    // The runtime's setting for blank translations (one for every table).
    static bool useDefaultLanguageForBlankTranslations;

    TextTable();

    // Adds a language (nothing if present); returns its index.
    int AddLanguage(std::string_view language);
    bool HasLanguage(std::string_view language) const { return LanguageIndex(language) >= 0; }
    // The languages in order, "Default" first.
    const std::vector<std::string>& Languages() const { return languages_; }

    // Adds the key (nothing if present) and sets its text in a language, adding the
    // language when it is new.
    void SetFieldText(std::string_view key, std::string_view language, std::string_view text);
    void AddField(std::string_view key);
    void RemoveField(std::string_view key);
    bool HasField(std::string_view key) const { return index_.count(std::string(key)) != 0; }
    // The keys in the order they were added.
    const std::vector<std::string>& Keys() const { return keys_; }

    // The key's text in the runtime's current language (Localization::Language()).
    std::string GetFieldText(std::string_view key) const;
    // The key's text in a language; an empty code or an unknown language reads the
    // default language.
    std::string GetFieldTextForLanguage(std::string_view key, std::string_view language) const;
    // The stored text as it is (no fallback, no line breaks); empty when absent.
    std::string GetRawText(std::string_view key, std::string_view language) const;

    // Turns every backslash-n pair into a line break.
    static std::string ExpandLineBreaks(std::string_view text);

private:
    int LanguageIndex(std::string_view language) const;

    std::vector<std::string> languages_;
    std::vector<std::string> keys_;
    // key -> texts by language index (shorter than languages_ when later languages are blank)
    std::unordered_map<std::string, std::vector<std::string>> index_;
};

} // namespace dialogue
