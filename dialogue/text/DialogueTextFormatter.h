#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dialogue {

class DialogueEntry;
class VariableStore;

// Texts of dialogue entries in a language, and the [var=Name] tag.
//
// Localised texts are extra fields of the entry named after the language code: the
// dialogue text in the field titled exactly the code ("zh-TW"), the menu text in
// "Menu Text <code>" ("Menu Text zh-TW"). A missing or blank localised field, or an empty
// code, gives the entry's own "Dialogue Text" / "Menu Text". (Actor display names follow
// the same pattern with "Display Name <code>", see VariableStore::ActorDisplayName.)
class DialogueTextFormatter {
public:
    // The most characters of a variable's text that a [var=Name] tag puts in a line (the
    // longest line the importer keeps); more is cut with a warning.
    static constexpr std::size_t MAX_VARIABLE_CHARACTERS = 2000;

    static std::string DialogueText(const DialogueEntry& entry, std::string_view languageCode);
    static std::string MenuText(const DialogueEntry& entry, std::string_view languageCode);
    // Replaces every [var=Name] with the variable's value as text (nil and unknown
    // variables give empty text; unknown ones log a warning at the warning level).
    static std::string ReplaceVariableTags(std::string_view text, const VariableStore& variables);
};

} // namespace dialogue
