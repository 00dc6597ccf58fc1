/*
 * Prepares a pooled section button for one use. Initialise writes the name, badge and episode
 * number and ends in SetLock, which switches the widgets that depend on the lock; the title and
 * lock wording are left to the caller.
 */
#include "chapters/sidestories/UISideStoryChapterButton.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "ui/UIManager.h"

void UISideStoryChapterButton::Initialise(ChapterID id, bool lock, bool clear) {
    chapterID = id;
    // Named after its section, so designers and tests can press it ("SideStory_CP21_SE03").
    gameObject()->SetName(NAME_PREFIX + id.Identifier());
    isClear = clear;
    if (clearIcon) clearIcon->SetActive(clear);
    if (episodeText) episodeText->SetText(engine::Format(UIManager::GetLocalizedText("SIDE_STORY_EPISODE"), id.Section()));
    SetLock(lock);
}

void UISideStoryChapterButton::SetLock(bool lock) {
    isLock = lock;
    if (button) button->SetInteractable(!lock);
    if (lockLayer) lockLayer->SetActive(lock);
    if (lockText) lockText->gameObject()->SetActive(lock);
    if (titleText) titleText->gameObject()->SetActive(!lock);
}

void UISideStoryChapterButton::SetClickHandler(std::function<void()> onClick) {
    // Dropping the old connection first keeps a reused copy from answering for its previous
    // section; an empty handler leaves the button with none.
    clickConnection.Disconnect();
    if (button && onClick) clickConnection = button->OnClick().Subscribe(std::move(onClick));
}

void UISideStoryChapterButton::RemoveClickHandlers() { clickConnection.Disconnect(); }
