#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogue/flow/IDialogueUI.h"

namespace dialogue {

class DialogueSystem;

// A dialogue panel that writes to a text stream: the tests' panel and the story tool's
// "play". Lines are numbered from 1 ("3. Mia: Hello."), menus list their responses
// numbered from 1, and the chosen number is written after "> ". It answers at once: every
// line is continued as soon as it shows (unless autoContinue is off), and each menu takes
// the next queued choice, else asks `chooser`, else stops the conversation. After
// maxLines lines it stops the conversation, so an endless loop of lines ends. The stream
// and the system are not owned and must outlive the panel.
class TextDialogueUI : public IDialogueUI {
public:
    TextDialogueUI(DialogueSystem& system, std::ostream& out);

    bool autoContinue = true;
    bool showSequences = false;
    int maxLines = 10000;
    // Asked for a choice (1-based) when no queued choice is left; nothing stops.
    std::function<std::optional<int>(const std::vector<Response>&)> chooser;

    // Choices to take at the next menus, in order, counting from 1.
    void QueueChoices(const std::vector<int>& choices);
    int LineCount() const { return lineCount_; }
    // Whether the last conversation stopped because no choice was left.
    bool RanOutOfChoices() const { return ranOut_; }
    // Whether it stopped because a choice was not a number of its menu.
    bool InvalidChoice() const { return invalidChoice_; }

    void Open() override;
    void Close() override;
    void ShowSubtitle(const Subtitle& subtitle) override;
    void HideSubtitle(const Subtitle& subtitle) override;
    void ShowResponses(const Subtitle& lastSubtitle, const std::vector<Response>& responses) override;
    void HideResponses() override;

private:
    void WriteIndented(const std::string& prefix, const std::string& text);

    DialogueSystem* system_;
    std::ostream* out_;
    std::deque<int> choices_;
    int lineCount_ = 0;
    bool ranOut_ = false;
    bool invalidChoice_ = false;
};

} // namespace dialogue
