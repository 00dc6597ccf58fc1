/*
 * Runs the side story screen from its group buttons to the start of a section. A group press looks
 * up the character, refills the sub-panel with the group's sections and shows the sub-panel's
 * menu; a section press checks the lock again and asks before loading. The transitions share one
 * sequence, and a running one is completed before the next is built, so each starts from a
 * finished state. The menu's push and pop callbacks move the back button and the group list out
 * and in around the sub-panel.
 */
#include "chapters/sidestories/UISideStoryPanel.h"

#include "chapters/ChapterSelectionController.h"
#include "chapters/sidestories/SideStoryController.h"
#include "chapters/sidestories/SideStoryModel.h"
#include "chapters/sidestories/UISideStoryChapterButton.h"
#include "chapters/sidestories/UISideStorySubPanel.h"
#include "content/story/StoryCharacterUIModel.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UITweens.h"
#include "ui/backdrop/TextureScrollBehaviour.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UILayoutGroupTransitionBehaviour.h"
#include "ui/UIManager.h"
#include "ui/UIMenu.h"

using namespace engine;

namespace {

// "SIDE_STORY_TITLE_21_03": the title key of a side story section.
std::string SideStoryTitleKey(const ChapterID& id) {
    // Sections below 10 get a leading zero, so section 3 becomes "03" while section 12 stays "12".
    return Format("SIDE_STORY_TITLE_{0}_{1}", id.Chapter(), (id.Section() < 10 ? "0" : "") + std::to_string(id.Section()));
}

std::string MinimalChapterText(const ChapterID& required) {
    if (ChapterID::IsCommonChapter(required)) {
        return Format(UIManager::GetLocalizedText("SIDE_STORY_UNLOCK_CONDITION_MINIMAL_CHAPTER_COMMON"), required.Chapter(),
                      required.Section());
    }
    if (ChapterID::IsSideStory(required)) {
        return Format(UIManager::GetLocalizedText("SIDE_STORY_UNLOCK_CONDITION_MINIMAL_CHAPTER_SIDE_STORY"),
                      UIManager::GetLocalizedText(SideStoryTitleKey(required)));
    }
    // A character route section has no wording of its own yet.
    return {};
}

} // namespace

void UISideStoryPanel::Awake() {
    if (backButton) {
        backButtonRectTransform = dynamic_cast<RectTransform*>(backButton->transform());
        // Taken before a slide moves the button, because both the shown and the hidden position
        // are derived from it.
        if (backButtonRectTransform) backButtonRestPosition = backButtonRectTransform->AnchoredPosition();
    }
}

void UISideStoryPanel::Start() {
    // Opened before it started (the designers' --panel): it stays open.
    if (!isShown) Hide(true);
}

void UISideStoryPanel::OnEnable() {
    if (uiMenu) {
        // The menu holds one callback of each kind, and both capture this panel, so OnDisable has
        // to clear them again.
        uiMenu->OnPushDown = [this] { OnSubPanelPushDown(); };
        uiMenu->OnPopUp = [this] { OnSubPanelPopUp(); };
    }
    for (std::size_t i = 0; i < characterSideStoryButtons.size(); ++i) {
        Button* button = characterSideStoryButtons[i];
        if (!button) continue;
        // The position in the list decides the chapter: button 0 opens 20 and button 1 opens 21. A
        // null entry is skipped but still counts, so the later buttons keep their chapters.
        const int chapterIndex = FIRST_CHAPTER + static_cast<int>(i);
        connections.push_back(button->OnClick().Subscribe([this, chapterIndex] { SelectCharacterSideStory(chapterIndex); }));
    }
    if (entryButton) connections.push_back(entryButton->OnClick().Subscribe([this] { Open(); }));
}

void UISideStoryPanel::OnDisable() {
    if (uiMenu) {
        uiMenu->OnPushDown = nullptr;
        uiMenu->OnPopUp = nullptr;
    }
    // The presses are subscribed anew at each enable; keeping the old connections would make one
    // press act twice.
    connections.clear();
}

void UISideStoryPanel::OnDestroy() { KillSequence(); }

void UISideStoryPanel::KillSequence() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

void UISideStoryPanel::Open() {
    // Opening goes through the menu instead of calling the panel's Show directly.
    if (uiMenu) uiMenu->Show(true);
}

void UISideStoryPanel::SlideBackButton(Sequence& into, float at, bool in) {
    if (!backButtonRectTransform) return;
    // Mirroring x puts the button past the left edge: a rest position of 80 hides at -80, with y
    // unchanged.
    const Vector2 to = in ? backButtonRestPosition : Vector2 {-backButtonRestPosition.x, backButtonRestPosition.y};
    into.Insert(at, Tweens::AnchorPos(*backButtonRectTransform, to, slideDuration)->SetEase(in ? Ease::OutBack : Ease::InBack));
}

void UISideStoryPanel::Show() {
    isShown = true;
    // A hide still under way is finished first. Its completion callback switches the canvas off,
    // so this has to come before the canvas is enabled below.
    if (sequence && sequence->IsActive()) sequence->Complete();
    KillSequence();
    RefreshGroupProgress();
    sequence = Tweens::NewSequence();
    if (canvas) canvas->SetEnabled(true);
    if (bgTextureScrollBehaviour) bgTextureScrollBehaviour->ScrollStart();
    if (backgroundCanvasGroup) {
        backgroundCanvasGroup->SetBlocksRaycasts(true);
        sequence->Insert(0.0f, Tweens::Fade(*backgroundCanvasGroup, 1.0f, showDuration));
    }
    // With the default durations the background fades from 0 to 0.3 s and the button slides from
    // 0.6 to 1.0 s.
    SlideBackButton(*sequence, showDuration + BACK_BUTTON_DELAY, true);
    sequence->SetTarget(this);
    if (uILayoutGroupTransitionBehaviour) uILayoutGroupTransitionBehaviour->Show();
}

void UISideStoryPanel::Hide(bool isImmediate) {
    isShown = false;
    if (sequence && sequence->IsActive()) sequence->Complete();
    KillSequence();
    sequence = Tweens::NewSequence();
    SlideBackButton(*sequence, 0.0f, false);
    if (backgroundCanvasGroup) {
        // Raycasts are let through at once, before the fade has even begun, so the leaving
        // background does not hold up presses.
        backgroundCanvasGroup->SetBlocksRaycasts(false);
        // The order is the reverse of Show: the button leaves from 0 to 0.4 s, then the background
        // fades from 0.7 to 1.0 s with the default durations.
        sequence->Insert(slideDuration + BACK_BUTTON_DELAY, Tweens::Fade(*backgroundCanvasGroup, 0.0f, showDuration));
    }
    // The canvas has to stay enabled until the end, or the slide and the fade would not be seen.
    sequence->SetTarget(this).OnComplete([this] {
        if (canvas) canvas->SetEnabled(false);
        if (bgTextureScrollBehaviour) bgTextureScrollBehaviour->ScrollStop();
    });
    if (uILayoutGroupTransitionBehaviour) uILayoutGroupTransitionBehaviour->Hide(isImmediate);
    // Completing jumps to the end positions and runs the callback above, so an immediate hide
    // leaves the same state as an animated one.
    if (isImmediate) sequence->Complete();
}

void UISideStoryPanel::OnSubPanelPushDown() {
    if (sequence && sequence->IsActive()) sequence->Complete();
    sequence = Tweens::NewSequence();
    // The background and canvas are left alone, as this screen stays behind the sub-panel.
    SlideBackButton(*sequence, 0.0f, false);
    sequence->SetTarget(this);
    if (uILayoutGroupTransitionBehaviour) uILayoutGroupTransitionBehaviour->Hide(false);
}

void UISideStoryPanel::OnSubPanelPopUp() {
    if (sequence && sequence->IsActive()) sequence->Complete();
    // The counts are read again before the group buttons come back into view.
    RefreshGroupProgress();
    sequence = Tweens::NewSequence();
    SlideBackButton(*sequence, POP_UP_DELAY, true);
    // The weak reference lets the callback find out that the panel is gone instead of using a dead
    // pointer.
    WeakRef<UISideStoryPanel> self(this);
    // Appended behind the slide, so the group list returns once the back button is in place: at
    // 1.4 s with the default 0.4 s slide after the 1.0 s delay.
    sequence->AppendCallback([self] {
        UISideStoryPanel* panel = self.Get();
        if (panel && panel->uILayoutGroupTransitionBehaviour) panel->uILayoutGroupTransitionBehaviour->Show();
    });
    sequence->SetTarget(this);
}

void UISideStoryPanel::RefreshGroupProgress() {
    if (!sideStoryController) return;
    for (std::size_t i = 0; i < groupProgressTexts.size(); ++i) {
        RichText* text = groupProgressTexts[i];
        if (!text) continue;
        const std::vector<const SideStoryModel*> models =
            sideStoryController->GetSideStory(FIRST_CHAPTER + static_cast<int>(i));
        int cleared = 0;
        // The bool adds 0 or 1, so two finished sections out of six give 2. The total counts
        // indexed models, so a repeated section is not counted twice.
        for (const SideStoryModel* model : models) cleared += sideStoryController->isSideStoryClear(model->ChapterID());
        // A group without sections shows an empty text instead of a count out of zero.
        text->SetText(models.empty() ? std::string()
                                     : Format(UIManager::GetLocalizedText("SIDE_STORY_GROUP_PROGRESS"), cleared,
                                              models.size()));
    }
}

const StoryCharacterUIModel* UISideStoryPanel::FindCharacterUIModel(int characterID) const {
    for (const auto& model : storyCharacterUIModels) {
        if (model && model->characterID == characterID) return model.get();
    }
    return nullptr;
}

std::string UISideStoryPanel::BuildLockText(const SideStoryController& controller, const SideStoryModel& model) {
    std::string text;
    // The conditions arrive with the required section first and the level second, and the text
    // keeps that order. An open section has none, so its text is empty.
    for (SideStoryController::UnlockConditionType condition : controller.GetUnlockCondition(model)) {
        switch (condition) {
        case SideStoryController::UnlockConditionType::RELATIONSHIP_LV:
            text += Format(UIManager::GetLocalizedText("SIDE_STORY_UNLOCK_CONDITION_RELATIONSHIP_LV"),
                           model.MinCharacterRelationshipLv());
            break;
        case SideStoryController::UnlockConditionType::MINIMAL_CHAPTER: text += MinimalChapterText(model.MinChapterID()); break;
        }
        text += "<br>";
    }
    return text;
}

void UISideStoryPanel::SelectCharacterSideStory(int chapterIndex) {
    if (!sideStoryController || !uISideStorySubPanel) {
        Log::Error("The side story screen has no controller or list, so group " + std::to_string(chapterIndex) +
                   " cannot open.");
        return;
    }
    // Chapter 20 maps to -1, as it has no character of its own; chapter 21 maps to 5.
    const int characterID = SideStoryController::GetCharacterID(chapterIndex);
    const StoryCharacterUIModel* ui = FindCharacterUIModel(characterID);
    if (!ui) {
        Log::Warning("The side story screen has no character UI model for character " + std::to_string(characterID) +
                     "; group " + std::to_string(chapterIndex) + " opens without portrait and name.");
    }
    // Without a UI model the null portrait and empty name are still set, so those of the previous
    // group do not stay on screen.
    uISideStorySubPanel->SetPortrait(ui ? ui->fullBodyPortrait.Get() : nullptr);
    uISideStorySubPanel->SetName(ui ? UIManager::GetLocalizedText(ui->characterName) : std::string());

    // A list still leaving from the last group is emptied first.
    uISideStorySubPanel->DisableAllChapterButton();
    const std::vector<const SideStoryModel*> models = sideStoryController->GetSideStory(chapterIndex);
    for (const SideStoryModel* model : models) {
        // When no button can be had, that section is skipped and the rest of the list is still
        // filled.
        if (UISideStoryChapterButton* button = uISideStorySubPanel->SpawnSideStoryChapterButton()) {
            FillSectionButton(*button, *model, ui);
        }
    }
    if (models.empty()) Log::Info("Side story group " + std::to_string(chapterIndex) + " has no sections yet.");
    // Set on each opening, since the sub-panel is reused and an earlier group may have left the
    // other state.
    uISideStorySubPanel->ShowEmptyState(models.empty());
    if (uISideStorySubPanel->uiMenu) uISideStorySubPanel->uiMenu->Show(true);
}

void UISideStoryPanel::FillSectionButton(UISideStoryChapterButton& button, const SideStoryModel& model,
                                         const StoryCharacterUIModel* ui) {
    const ChapterID id = model.ChapterID();
    const bool isLock = sideStoryController->isSideStoryLock(id);
    const bool isClear = sideStoryController->isSideStoryClear(id);
    WeakRef<UISideStoryPanel> self(this);
    // The id is captured by value, so the handler does not depend on the model or the list it came
    // from.
    button.SetClickHandler([self, id] {
        if (UISideStoryPanel* panel = self.Get()) panel->StartSideStory(id);
    });
    // Initialise sets the lock state and the episode number; the title, head and lock text below
    // need the model and the character, which the button does not know.
    button.Initialise(id, isLock, isClear);
    if (button.titleText) button.titleText->SetText(UIManager::GetLocalizedText(model.ChapterName()));
    if (button.clearImage) button.clearImage->SetSprite(ui ? ui->uiMiniCharacterHead.Get() : nullptr);
    // A section that is read and open needs no wording. A read section that is locked still gets
    // its unmet conditions, because SetLock shows the lock text whenever the section is locked.
    if (button.lockText) button.lockText->SetText(isClear && !isLock ? std::string() : BuildLockText(*sideStoryController, model));
}

void UISideStoryPanel::StartSideStory(ChapterID id) {
    // The lock is read anew here because this method is public and can be reached without the
    // button, which takes no presses while locked.
    if (sideStoryController && sideStoryController->isSideStoryLock(id)) {
        Log::Warning("Side story " + id.Identifier() + " is still locked; it is not started.");
        return;
    }
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) return;
    ask->SetDialogText(UIManager::GetLocalizedText("SIDE_STORY_START"));
    // The handler captures just the section id, so confirming does not need this panel to exist
    // any more.
    ask->OnConfirmed.Subscribe([id] { ChapterSelectionController::LoadChapter(id); }).Release();
}
