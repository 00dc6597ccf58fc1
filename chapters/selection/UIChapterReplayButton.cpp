/*
 * Shows whether a chapter's replay is unlocked, and opens an explanatory notice from the
 * information button. Initialise must give it a chapter before unlock announcements can match.
 */
#include "chapters/selection/UIChapterReplayButton.h"

#include "dialogue/text/TextTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"

void UIChapterReplayButton::Initialise(ChapterID chapterID) { chapterID_ = chapterID; }

void UIChapterReplayButton::SetButton(bool isUnlock) {
    if (replayButton) replayButton->SetInteractable(!isUnlock);
    if (replayText) replayText->SetText(Localised(isUnlock ? REPLAY_ENABLED_KEY : REPLAY_DISABLED_KEY));
}

void UIChapterReplayButton::OnChapterReplayUnlockHandler(ChapterID chapterID) {
    // Announcements for other chapters, or before Initialise, are ignored.
    if (chapterID_ && *chapterID_ == chapterID) SetButton(true);
}

void UIChapterReplayButton::OnEnable() {
    if (!moreInfoButton) return;
    moreInfoConnection = moreInfoButton->OnClick().Subscribe([this] {
        if (UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true)) notice->SetDialogText(Localised(MORE_INFO_KEY));
    });
}

void UIChapterReplayButton::OnDisable() { moreInfoConnection.Disconnect(); }

// The button's own table wins when it has the key; otherwise the lookup falls to UIManager.
std::string UIChapterReplayButton::Localised(std::string_view key) const {
    if (textTable && textTable->HasField(key)) return textTable->GetFieldText(key);
    return UIManager::GetLocalizedText(key);
}
