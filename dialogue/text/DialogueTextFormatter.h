#pragma once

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
    static std::string DialogueText(const DialogueEntry& entry, std::string_view languageCode);
    static std::string MenuText(const DialogueEntry& entry, std::string_view languageCode);
    // Replaces every [var=Name] with the variable's value as text (nil and unknown
    // variables give empty text; unknown ones log a warning at the warning level).
    static std::string ReplaceVariableTags(std::string_view text, const VariableStore& variables);
};

} // namespace dialogue
