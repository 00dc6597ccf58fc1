#include "records/DialogueSavedState.h"

#include "dialogue/DialogueManager.h"

DialogueSavedState DialogueSavedState::FromDialogueManager() {
    return {[] { return dialogue::DialogueManager::GetSaveData(); },
            [](const std::string& text) { dialogue::DialogueManager::ApplySaveData(text, true); }};
}
