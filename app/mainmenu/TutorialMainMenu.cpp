/*
 * Plays one of two guided tours as a coroutine, chosen by whether chapter 1 section 1 is finished.
 * Each step lifts one area above the dimmer, shows its notices and, in the first tour, waits for
 * the next button. The button's handler and the coroutine meet in isContinueTutorial: the handler
 * sets it, and the coroutine waits on it and clears it. Two preference keys record which tours
 * have ended.
 */
#include "app/mainmenu/TutorialMainMenu.h"

#include <memory>
#include <vector>

#include "content/ChapterID.h"
#include "engine/animator/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "records/ChapterRecord.h"
#include "records/ChapterRecordAsset.h"
#include "records/ChapterRecordModel.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"

using engine::PreferenceStore;

void TutorialMainMenu::Awake() {
    if (backgroundImage) {
        // The authored colour must be read before the alpha is cleared, because the tours fade the
        // dimmer back to this alpha.
        backgroundDefaultColor = backgroundImage->GetColor();
        backgroundImage->SetAlpha(0.0f);
    }
    for (engine::Image* image : {arrowLeftImage, arrowRightImage, fingerImage}) {
        if (image) image->SetAlpha(0.0f);
    }
    if (animator) animator->SetEnabled(false);
    if (tutorialCanvas) tutorialCanvas->SetEnabled(false);
}

void TutorialMainMenu::OnEnable() {
    if (nextButton) nextConnection = nextButton->OnClick().Subscribe([this] { isContinueTutorial = true; });
}

void TutorialMainMenu::OnDisable() { nextConnection.Disconnect(); }

// A missing record asset or an unsaved section counts as unfinished, which leads to the first
// tour.
bool TutorialMainMenu::ChapterOneFinished() const {
    if (!chapterRecordAsset) return false;
    const ChapterRecordModel* first = chapterRecordAsset->ChapterRecord().GetSavedChapter(ChapterID(1, 1));
    return first && first->IsFinish();
}

bool TutorialMainMenu::IsTutorialCompleted() const {
    return PreferenceStore::HasKey(FIRST_TUTORIAL_KEY) && PreferenceStore::HasKey(SECOND_TUTORIAL_KEY);
}

// Progress picks the tour and the key stops a repeat: once the section is finished, only the
// second tour can start.
void TutorialMainMenu::StartTutorial() {
    const bool finished = ChapterOneFinished();
    if (!finished && !PreferenceStore::HasKey(FIRST_TUTORIAL_KEY)) {
        ShowFirstTutorial();
    } else if (finished && !PreferenceStore::HasKey(SECOND_TUTORIAL_KEY)) {
        ShowBreedingTutorial();
    }
}

void TutorialMainMenu::ShowFirstTutorial() {
    if (tutorialCanvas) tutorialCanvas->SetEnabled(true);
    tour = StartRoutine(FirstTutorial());
}

void TutorialMainMenu::ShowBreedingTutorial() {
    if (tutorialCanvas) tutorialCanvas->SetEnabled(true);
    tour = StartRoutine(BreedingTutorial());
}

// (Every notice list is named before the co_await: g++ 12 destroys a brace-built
// temporary of a co_await expression twice.)

// Brings an area above the dimmer: the dimmer goes last among its siblings, the area after it.
void TutorialMainMenu::Focus(engine::Transform* area) {
    // For example, focusing the bar turns dimmer, character, bar, main, core into character, main,
    // core, dimmer, bar. Swapping the two calls would leave the area under the dimmer.
    if (tutorialUITransform) tutorialUITransform->SetAsLastSibling();
    if (area) area->SetAsLastSibling();
}

void TutorialMainMenu::RestoreOrder() {
    for (engine::Transform* area : {characterUITransform, consumableBarTransform, mainUITransform, coreButtonsTransform}) {
        if (area) area->SetAsLastSibling();
    }
}

void TutorialMainMenu::Finger(bool on) {
    // Stops the earlier fade first, so that two tweens do not pull the same alpha in opposite
    // directions.
    if (fingerFade) fingerFade->Kill();
    if (fingerImage) fingerFade = engine::Tweens::Fade(*fingerImage, on ? 1.0f : 0.0f, backgroundFadeDuration);
    if (animator) animator->SetBool("WaitingContinue", on);
}

// Shows the notices one after another, each waiting for the one before to close. `keys` is taken
// by value so that the list lives in the coroutine across its waits. If a dialog cannot be
// spawned, the remaining notices are dropped and the tour moves on to its next step.
engine::Routine TutorialMainMenu::Notices(std::vector<std::string> keys) {
    for (const std::string& key : keys) {
        UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
        if (!notice) co_return;
        notice->SetDialogText(UIManager::GetLocalizedText(key));
        // Shared by the close handler and the wait, so the flag stays valid whichever of them
        // lasts longer.
        auto closed = std::make_shared<bool>(false);
        notice->OnClose.Subscribe([closed] { *closed = true; }).Release();
        auto isClosed = [closed] { return *closed; };
        co_await engine::WaitUntil(isClosed);
    }
}

engine::Routine TutorialMainMenu::WaitForNext() {
    auto pressed = [this] { return isContinueTutorial; };
    co_await engine::WaitUntil(pressed);
}

engine::Routine TutorialMainMenu::FirstTutorial() {
    co_await engine::WaitForSeconds(0.5f);
    // Awake switched the animator off; it runs only from here on, and the second tour does not use
    // it.
    if (animator) animator->SetEnabled(true);
    if (backgroundImage) engine::Tweens::Fade(*backgroundImage, backgroundDefaultColor.a, backgroundFadeDuration);
    Focus(consumableBarTransform);
    const std::vector<std::string> ticketNotices {"TUTORIAL_STORY_TICKET_INFO", "TUTORIAL_CONSUMABLE_BAR_INFO"};
    co_await Notices(ticketNotices);
    Finger(true);
    co_await WaitForNext();

    // Cleared after the wait; left set, it would let the next WaitForNext pass at once.
    isContinueTutorial = false;
    Finger(false);
    Focus(mainUITransform);
    const std::vector<std::string> mainUINotices {"TUTORIAL_MAIN_UI_01", "TUTORIAL_MAIN_UI_02"};
    co_await Notices(mainUINotices);
    Finger(true);
    co_await WaitForNext();

    isContinueTutorial = false;
    Finger(false);
    Focus(characterUITransform);
    const std::vector<std::string> characterNotices {"TUTORIAL_CHARACTER_SWITCH"};
    co_await Notices(characterNotices);
    Finger(true);
    co_await WaitForNext();

    Finger(false);
    // Puts the areas back in their own order before the last focus, so those left under the dimmer
    // overlap as they did at the start.
    RestoreOrder();
    isContinueTutorial = false;
    Focus(coreButtonsTransform);
    for (engine::Image* arrow : {arrowLeftImage, arrowRightImage}) {
        if (arrow) engine::Tweens::Fade(*arrow, 1.0f, backgroundFadeDuration);
    }
    if (animator) animator->SetTrigger("FocusStartButton");
    // The tour ends on the start button; a next button left showing would lead nowhere.
    if (nextButton) nextButton->gameObject()->SetActive(false);
    // Stored at the very end, so a tour cut short by leaving the menu is offered again.
    PreferenceStore::SetInt(FIRST_TUTORIAL_KEY, 1);
}

engine::Routine TutorialMainMenu::BreedingTutorial() {
    co_await engine::WaitForSeconds(0.5f);
    if (backgroundImage) engine::Tweens::Fade(*backgroundImage, backgroundDefaultColor.a, backgroundFadeDuration);
    Focus(coreButtonsTransform);
    const std::vector<std::string> motelNotices {"TUTORIAL_CHAPTER_SELECT", "TUTORIAL_START_GAME", "TUTORIAL_BREEDING_BUTTON"};
    co_await Notices(motelNotices);
    // This tour has no press to wait for: closing the last notice is enough, and setting the flag
    // lets WaitForNext through at once.
    isContinueTutorial = true;
    co_await WaitForNext();

    if (backgroundImage) {
        // The order and the canvas are reset only when the fade has ended, so the dimmer does not
        // vanish abruptly. Without a dimmer there is no tween to report completion, so the other
        // branch does the same work directly.
        engine::Tweens::Fade(*backgroundImage, 0.0f, backgroundFadeDuration)->OnComplete([this] {
            RestoreOrder();
            if (tutorialCanvas) tutorialCanvas->SetEnabled(false);
        });
    } else {
        RestoreOrder();
        if (tutorialCanvas) tutorialCanvas->SetEnabled(false);
    }
    PreferenceStore::SetInt(SECOND_TUTORIAL_KEY, 1);
}
