/*
 * Prints a conversation to a stream and drives it from inside the display callbacks: showing a
 * line continues the system, and showing a menu picks a response or stops the conversation. Queued
 * choices are used up across menus and conversations, since opening resets only the line count and
 * the two outcome flags.
 */
#include "dialogue/ui/TextDialogueUI.h"

#include "dialogue/DialogueSystem.h"

namespace dialogue {

TextDialogueUI::TextDialogueUI(DialogueSystem& system, std::ostream& out) : system_(&system), out_(&out) {}

void TextDialogueUI::QueueChoices(const std::vector<int>& choices) { choices_.insert(choices_.end(), choices.begin(), choices.end()); }

void TextDialogueUI::WriteIndented(const std::string& prefix, const std::string& text) {
    *out_ << prefix;
    // Later lines of a text are padded by the prefix's byte count, so "3. Mia: " gives eight
    // spaces.
    std::string indent(prefix.size(), ' ');
    for (char c : text) {
        *out_ << c;
        if (c == '\n') *out_ << indent;
    }
    *out_ << '\n';
}

void TextDialogueUI::Open() {
    lineCount_ = 0;
    ranOut_ = false;
    invalidChoice_ = false;
}

void TextDialogueUI::Close() { *out_ << "-- end\n"; }

void TextDialogueUI::ShowSubtitle(const Subtitle& subtitle) {
    ++lineCount_;
    std::string speaker = subtitle.speakerInfo.name.empty() ? "(nobody)" : subtitle.speakerInfo.name;
    WriteIndented(std::to_string(lineCount_) + ". " + speaker + ": ", subtitle.formattedText);
    if (showSequences && !subtitle.sequence.empty()) WriteIndented("   sequence: ", subtitle.sequence);
    // The line that reaches the limit is still printed: with maxLines 3 the third line shows, then
    // the conversation stops without being continued.
    if (lineCount_ >= maxLines) {
        *out_ << "-- stopped after " << maxLines << " lines\n";
        system_->StopConversation();
        return;
    }
    if (autoContinue) system_->Continue();
}

void TextDialogueUI::HideSubtitle(const Subtitle& /*subtitle*/) {}

void TextDialogueUI::ShowResponses(const Subtitle& /*lastSubtitle*/, const std::vector<Response>& responses) {
    *out_ << "   menu:\n";
    for (std::size_t i = 0; i < responses.size(); ++i) {
        WriteIndented("   " + std::to_string(i + 1) + ") ",
                      responses[i].formattedText + (responses[i].enabled ? "" : " (disabled)"));
    }
    std::optional<int> choice;
    if (!choices_.empty()) {
        choice = choices_.front();
        choices_.pop_front();
    } else if (chooser) {
        choice = chooser(responses);
    }
    // For a menu of three, 0 and 4 count as invalid choices, while an empty choice counts as
    // running out. An empty menu refuses every number.
    if (!choice || *choice < 1 || *choice > static_cast<int>(responses.size())) {
        ranOut_ = !choice;
        invalidChoice_ = choice.has_value();
        *out_ << (choice ? "-- no response " + std::to_string(*choice) + " in this menu\n" : "-- no choice left\n");
        system_->StopConversation();
        return;
    }
    *out_ << "> " << *choice << '\n';
    system_->ChooseResponse(responses[static_cast<std::size_t>(*choice - 1)]);
}

void TextDialogueUI::HideResponses() {}

} // namespace dialogue
