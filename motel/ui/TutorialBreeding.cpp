/*
 * Steps through a panel's pages by keeping one page index and applying it to the pages, the
 * indicators and the buttons. Clicks are subscribed in OnEnable, ShowTutorial goes back to the
 * first page whenever it opens the panel, and the previous and next steps stop at the ends of the
 * list.
 */
#include "motel/ui/TutorialBreeding.h"

#include "engine/core/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UIOverlay.h"

void TutorialBreeding::OnEnable() {
    if (tutorialButton) connections_.push_back(tutorialButton->OnClick().Subscribe([this] { ShowTutorial(); }));
    if (previousPageButton) connections_.push_back(previousPageButton->OnClick().Subscribe([this] { PreviousPage(); }));
    if (nextPageButton) connections_.push_back(nextPageButton->OnClick().Subscribe([this] { NextPage(); }));
    if (closeButton) connections_.push_back(closeButton->OnClick().Subscribe([this] { HideTutorial(); }));
}

// OnEnable adds a new set of connections each time, so the old ones are cleared here.
void TutorialBreeding::OnDisable() { connections_.clear(); }

void TutorialBreeding::Start() {
    // The key's presence decides, not its value. It is written as soon as the tutorial opens, so
    // closing it early still counts as seen.
    if (engine::PreferenceStore::HasKey(BREEDING_TUTORIAL_KEY)) return;
    ShowTutorial();
    engine::PreferenceStore::SetInt(BREEDING_TUTORIAL_KEY, 1);
}

void TutorialBreeding::ShowTutorial() {
    ShowPage(0);
    RefreshButtons();
    if (tutorialPanel) tutorialPanel->Show(true);
}

void TutorialBreeding::HideTutorial() {
    if (tutorialPanel) tutorialPanel->Show(false);
}

void TutorialBreeding::ShowPage(int page) {
    currentPage_ = page;
    for (std::size_t i = 0; i < tutorialPages.size(); ++i) {
        if (tutorialPages[i]) tutorialPages[i]->SetActive(static_cast<int>(i) == page);
    }
    for (std::size_t i = 0; i < pageImages.size(); ++i) {
        if (pageImages[i]) pageImages[i]->SetColor(static_cast<int>(i) == page ? pageEnableColor : pageDisableColor);
    }
}

void TutorialBreeding::RefreshButtons() {
    // The size is cast before the subtraction, so an empty list gives -1 and not a huge unsigned
    // number. Four pages give 3.
    const int last = static_cast<int>(tutorialPages.size()) - 1;
    if (previousPageButton) previousPageButton->gameObject()->SetActive(currentPage_ > 0);
    if (nextPageButton) nextPageButton->gameObject()->SetActive(currentPage_ == 0 || currentPage_ < last);
}

void TutorialBreeding::PreviousPage() {
    if (currentPage_ > 0) ShowPage(currentPage_ - 1);
    RefreshButtons();
}

void TutorialBreeding::NextPage() {
    if (currentPage_ < static_cast<int>(tutorialPages.size()) - 1) ShowPage(currentPage_ + 1);
    RefreshButtons();
}
