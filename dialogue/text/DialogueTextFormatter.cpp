/*
 * Picks an entry's dialogue or menu text for a language and fills in its variable tags. The two
 * text getters try the localised field and fall back to the entry's own text; they leave tags as
 * they are, so ReplaceVariableTags is a separate step for the caller. That step makes one pass
 * from left to right, looks each name up in the variable store and limits how much text each value
 * may add.
 */
#include "dialogue/text/DialogueTextFormatter.h"

#include "dialogue/database/DialogueEntry.h"
#include "dialogue/lua/VariableStore.h"
#include "dialogue/sequencer/DialogueDebug.h"
#include "engine/core/StringUtil.h"

namespace dialogue {
namespace {

constexpr std::string_view VAR_TAG = "[var=";

std::string FieldOr(const DialogueEntry& entry, const std::string& title, std::string fallback) {
    const Field* field = entry.FindField(title);
    // A field holding only spaces or line breaks counts as untranslated.
    if (field != nullptr && !engine::IsBlank(field->value, engine::SPACES_AND_LINE_BREAKS)) return field->value;
    return fallback;
}

// Where the text's first `characters` code points end.
std::size_t EndOfCharacters(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. Counting only the others means
        // the cut never splits one: in "héllo" a limit of 2 returns offset 3, just past the two
        // bytes of "é".
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        if (seen++ == characters) return at;
    }
    return text.size();
}

// A variable's text in a line: scripts may make it up to megabytes long, more than any
// line can show, so it is cut (with a warning) to the length of a line.
void AppendShown(std::string& line, std::string_view name, std::string_view text) {
    std::size_t end = EndOfCharacters(text, DialogueTextFormatter::MAX_VARIABLE_CHARACTERS);
    // A text of exactly the limit ends at its full size, so it is neither cut nor reported.
    if (end < text.size()) {
        DialogueDebug::Warning("Parlance: [var=" + std::string(name) + "] holds " + std::to_string(text.size()) +
                               " bytes of text; the line shows its first " +
                               std::to_string(DialogueTextFormatter::MAX_VARIABLE_CHARACTERS) + " characters");
    }
    line.append(text.substr(0, end));
}

} // namespace

std::string DialogueTextFormatter::DialogueText(const DialogueEntry& entry, std::string_view languageCode) {
    if (languageCode.empty()) return entry.DialogueText();
    return FieldOr(entry, std::string(languageCode), entry.DialogueText());
}

std::string DialogueTextFormatter::MenuText(const DialogueEntry& entry, std::string_view languageCode) {
    if (languageCode.empty()) return entry.MenuText();
    return FieldOr(entry, "Menu Text " + std::string(languageCode), entry.MenuText());
}

std::string DialogueTextFormatter::ReplaceVariableTags(std::string_view text, const VariableStore& variables) {
    if (text.find(VAR_TAG) == std::string_view::npos) return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t tag = text.find(VAR_TAG, pos);
        std::size_t close = tag == std::string_view::npos ? tag : text.find(']', tag);
        // Without a further tag, or with one that is never closed, the rest is copied unchanged,
        // including the unclosed "[var=".
        if (tag == std::string_view::npos || close == std::string_view::npos) {
            result.append(text.substr(pos));
            break;
        }
        result.append(text.substr(pos, tag - pos));
        // In "Hi [var=Name]!" the tag is at 3 and the bracket at 12, so the name starts at 8 and
        // has 12 - 3 - 5 = 4 characters.
        std::string_view name = text.substr(tag + VAR_TAG.size(), close - tag - VAR_TAG.size());
        if (const LuaValue* value = variables.FindVariable(name)) {
            AppendShown(result, name, value->AsText());
        } else {
            DialogueDebug::Warning("Parlance: [var=" + std::string(name) + "] names no variable");
        }
        // The scan goes on in the source text, not the result, so a tag inside a variable's value
        // is shown as written and cannot cause endless replacement.
        pos = close + 1;
    }
    return result;
}

} // namespace dialogue
