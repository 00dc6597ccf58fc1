/*
 * Binds both operations to static DialogueManager calls through lambdas that capture nothing, and
 * turns its success flag and problem text into one optional.
 */
#include "records/DialogueSavedState.h"

#include "dialogue/DialogueManager.h"

DialogueSavedState DialogueSavedState::FromDialogueManager() {
    return {[] { return dialogue::DialogueManager::GetSaveData(); },
            [](const std::string& text) -> std::optional<std::string> {
                std::string problem;
                if (dialogue::DialogueManager::ApplySaveData(text, true, &problem)) return std::nullopt;
                return problem;
            }};
}
