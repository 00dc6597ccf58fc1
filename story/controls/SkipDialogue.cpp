#include "story/controls/SkipDialogue.h"

#include "dialogue/DialogueManager.h"
#include "dialogue/DialogueSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ui/dialogue/UIDialoguePanel.h"

dialogue::DialogueSystem& SkipDialogue::System() const {
    return dialogueSystem ? *dialogueSystem : dialogue::DialogueManager::Instance();
}

UIDialoguePanel* SkipDialogue::Panel() {
    if (!dialoguePanel) {
        auto panels = gameObject()->scene()->FindObjectsOfType<UIDialoguePanel>(true);
        if (!panels.empty()) dialoguePanel = panels.front();
    }
    return dialoguePanel;
}

void SkipDialogue::OnEnable() {
    dialogue::DialogueSystem& system = System();
    lineConnection = system.OnConversationLine().Subscribe([this](dialogue::Subtitle& line) { OnConversationLine(line); });
    menuConnection = system.OnConversationResponseMenu().Subscribe(
        [this](std::vector<dialogue::Response>& responses) { OnConversationResponseMenu(responses); });
    endConnection = system.OnConversationEnd().Subscribe([this](const dialogue::Conversation&) { skip = false; });
}

void SkipDialogue::OnDisable() {
    lineConnection.Disconnect();
    menuConnection.Disconnect();
    endConnection.Disconnect();
}

void SkipDialogue::Start() { Panel(); }

void SkipDialogue::SkipToResponseMenu() {
    skip = true;
    if (UIDialoguePanel* panel = Panel()) panel->ContinueConversation();
}

void SkipDialogue::OnConversationLine(dialogue::Subtitle& subtitle) {
    if (skip) subtitle.sequence = SKIP_SEQUENCE;
}

void SkipDialogue::OnConversationResponseMenu(std::vector<dialogue::Response>& /*responses*/) {
    if (!skip) return;
    skip = false;
    reshowLine = true;
}

// The menu shows after its event; the line goes up again once it does.
void SkipDialogue::LateUpdate() {
    if (!reshowLine) return;
    reshowLine = false;
    UIDialoguePanel* panel = Panel();
    const dialogue::ConversationState* state = System().CurrentConversationState();
    if (!panel || !state || !panel->IsShowingResponses()) return;
    const dialogue::Subtitle& line = state->subtitle;
    if (line.dialogueEntry && !line.formattedText.empty()) panel->ShowSubtitle(line);
}
