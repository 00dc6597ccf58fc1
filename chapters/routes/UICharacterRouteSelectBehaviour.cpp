/*
 * Takes the player from a row of lockable route buttons to the start of the chosen chapter.
 * Initialise reads the relationship record to lock or open the buttons and then hides the panel;
 * Show and Hide move the heading through one shared sequence. A click on an open button stores the
 * wanted route, loads the route models if they are not in yet, and fills the confirmation from the
 * route stored last. Confirming marks the chapter available, requests its start and raises
 * OnRouteConfirmed. Button subscriptions last from OnEnable to OnDisable, the models until
 * OnDestroy.
 */
#include "chapters/routes/UICharacterRouteSelectBehaviour.h"

#include <algorithm>

#include "chapters/ChapterSelectionController.h"
#include "chapters/routes/CharacterRouteThresholds.h"
#include "chapters/selection/UICharacterRouteButton.h"
#include "content/GameSettingHelper.h"
#include "content/story/StoryCharacterUIModel.h"
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UITweens.h"
#include "records/ChapterRecordAsset.h"
#include "records/CharacterRelationshipRecordAsset.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UILayoutGroupTransitionBehaviour.h"
#include "ui/UIManager.h"
#include "ui/UIOverlayDefault.h"

using engine::Log;

namespace {

// The sum the record reports for a character that has no common relationship yet.
constexpr int NO_RELATIONSHIP = -999;

} // namespace

int UICharacterRouteSelectBehaviour::GetMinRelationship(int characterID) {
    return CharacterRouteThresholds::GetMinRelationship(characterID);
}

void UICharacterRouteSelectBehaviour::Start() {
    if (canvas) canvas->SetEnabled(false);
    TakeHeadingRest();
    if (selectCharacterText) selectCharacterText->SetOutlineColor(textOutlineColor);
}

// Once, before the heading first moves (a Hide asked for before the first frame included).
void UICharacterRouteSelectBehaviour::TakeHeadingRest() {
    // The flag keeps a later call from taking a shifted heading as the rest position. With a rest
    // y of 0 and the default offset of 60, a second reading after a hide would send the next hide
    // to 120.
    if (headingRestTaken) return;
    headingRestTaken = true;
    if (selectCharacterRectTransform) headingRestPosition = selectCharacterRectTransform->AnchoredPosition();
}

void UICharacterRouteSelectBehaviour::OnEnable() {
    buttonClicks.clear();
    for (std::size_t i = 0; i < characterChapterButtons.size(); ++i) {
        UICharacterRouteButton* button = characterChapterButtons[i];
        if (!button || !button->chapterButton) continue;
        // The captured index is the slot in characterChapterButtons, which also gives the chapter,
        // so an empty slot skipped above does not shift the routes after it.
        buttonClicks.push_back(button->chapterButton->OnClick().Subscribe([this, i] { OnCharacterButtonClicked(i); }));
    }
}

void UICharacterRouteSelectBehaviour::OnDisable() {
    // OnEnable renews the route buttons' clicks; the confirm and cancel clicks come back with the
    // next PopulateRouteConfirmation.
    buttonClicks.clear();
    confirmClick = {};
    cancelClick = {};
}

void UICharacterRouteSelectBehaviour::OnDestroy() {
    // The hide sequence's callback captures this component, so the sequence must not outlive it.
    KillTween();
    // The route models stay loaded for the panel's life only.
    routeModelHandle.Release();
    // These are plain pointers to the loaded models, so they go together with the handle.
    characterRouteSelectModels.clear();
}

void UICharacterRouteSelectBehaviour::Initialise() {
    const CharacterRelationshipRecord* record =
        characterRelationshipRecordAsset ? &characterRelationshipRecordAsset->CharacterRelationshipRecord() : nullptr;
    if (!record) Log::Warning("The route choice has no relationship record; every route shows as locked.");
    std::string summary;
    for (std::size_t i = 0; i < characterChapterButtons.size(); ++i) {
        UICharacterRouteButton* button = characterChapterButtons[i];
        if (!button) continue;
        const int character = GameSettingHelper::GetCharacterID(ChapterID(FIRST_ROUTE_CHAPTER + static_cast<int>(i), 1));
        const int sum = record ? record->GetCommonRelationshipSum(character) : NO_RELATIONSHIP;
        // A negative sum, the -999 marker included, is shown as 0 progress.
        button->SetUnlockPercentage(std::max(0, sum), GetMinRelationship(character));
        // characterIDs picks whose threshold decides the lock; a slot past its end falls back to
        // the chapter's character. The sum compared is still the one read above.
        const int routeCharacter = i < characterIDs.size() ? characterIDs[i] : character;
        // A character without any common relationship stays locked, whatever the threshold.
        const bool locked = sum == NO_RELATIONSHIP || sum < GetMinRelationship(routeCharacter);
        // With character 5's threshold of 15, a sum of 14 locks the button and 15 opens it.
        button->Lock(locked);
        summary += (summary.empty() ? "" : ", ") + std::to_string(routeCharacter) + " " + std::to_string(std::max(0, sum)) + "/" +
                   std::to_string(GetMinRelationship(routeCharacter)) + (locked ? " locked" : " open");
    }
    // Designers and the end-to-end runs read which routes a play-through opened.
    Log::Info("Route choice: " + summary + ".");
    Hide(true);
}

void UICharacterRouteSelectBehaviour::KillTween() {
    if (tween) tween->Kill();
    tween.reset();
}

void UICharacterRouteSelectBehaviour::Show() {
    TakeHeadingRest();
    if (canvas) canvas->SetEnabled(true);
    if (uILayoutGroupTransitionBehaviour) uILayoutGroupTransitionBehaviour->Show();
    // A hide still under way has to go first: its completion callback would switch the canvas off
    // under the panel just shown.
    KillTween();
    tween = engine::Tweens::NewSequence();
    if (selectCharacterText) tween->Append(engine::Tweens::Fade(*selectCharacterText, 1.0f, fadeDuration));
    if (selectCharacterRectTransform) {
        // Inserted at time 0, the slide runs alongside the fade instead of after it.
        tween->Insert(0.0f, engine::Tweens::AnchorPos(*selectCharacterRectTransform, headingRestPosition, fadeDuration)
                                ->SetEase(engine::Ease::OutQuad));
    }
    tween->SetTarget(this);
}

void UICharacterRouteSelectBehaviour::Hide(bool isImmediate) {
    TakeHeadingRest();
    if (uILayoutGroupTransitionBehaviour) uILayoutGroupTransitionBehaviour->Hide(isImmediate);
    KillTween();
    tween = engine::Tweens::NewSequence();
    // Without a heading text an empty interval of the same length stands in, so the canvas still
    // stays on for fadeDuration before the callback below turns it off.
    if (selectCharacterText) tween->Append(engine::Tweens::Fade(*selectCharacterText, 0.0f, fadeDuration));
    else tween->AppendInterval(fadeDuration);
    if (selectCharacterRectTransform) {
        // The target is counted from the rest position, not the current one, so hiding twice in a
        // row ends at the same place.
        tween->Insert(0.0f, engine::Tweens::AnchorPos(*selectCharacterRectTransform, headingRestPosition + animationOffset,
                                                      fadeDuration));
    }
    tween->SetTarget(this).OnComplete([this] {
        if (canvas) canvas->SetEnabled(false);
    });
    // An immediate hide uses the same sequence and jumps to its end, so the heading's end state
    // and the canvas switch are written in one place.
    if (isImmediate) tween->Complete();
}

int UICharacterRouteSelectBehaviour::ButtonCharacterID(std::size_t index) const {
    if (index < storyCharacterUIModels.size() && storyCharacterUIModels[index]) return storyCharacterUIModels[index]->characterID;
    // Without a UI model the route's own character stands in.
    return GameSettingHelper::GetCharacterID(ChapterID(FIRST_ROUTE_CHAPTER + static_cast<int>(index), 1));
}

void UICharacterRouteSelectBehaviour::OnCharacterButtonClicked(std::size_t index) {
    UICharacterRouteButton* button = characterChapterButtons[index];
    const ChapterID chapter(FIRST_ROUTE_CHAPTER + static_cast<int>(index), 1);
    if (button->IsLock()) {
        if (UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true)) {
            notice->SetDialogText(UIManager::GetLocalizedText(LOCK_NOTICE_KEY));
        }
        return;
    }
    ShowRouteConfirmation(chapter, ButtonCharacterID(index));
}

void UICharacterRouteSelectBehaviour::ShowRouteConfirmation(ChapterID chapter, int characterID) {
    // Stored before any load starts, because the load's callback takes no route of its own and
    // reads these two fields when it finishes.
    confirmingChapter = chapter;
    confirmingCharacterID = characterID;
    if (routeModelsLoaded) {
        PopulateRouteConfirmation();
        return;
    }
    // A tap while the models are still on their way only changes which route they open.
    if (routeModelLoadCount > 0) return;
    // Raised before the load is requested, so the check above turns away a second load for the
    // rest of the panel's life.
    ++routeModelLoadCount;
    CharacterRouteSelectModel::RegisterLoader(engine::Assets::System());
    routeModelHandle = engine::Assets::LoadLabelAsync<CharacterRouteSelectModel>(
        CharacterRouteSelectModel::LABEL,
        [this](CharacterRouteSelectModel* model) {
            // Null models are left out here, which lets FindRouteModel read each entry without a
            // check.
            if (model) characterRouteSelectModels.push_back(model);
        },
        [this](const std::vector<CharacterRouteSelectModel*>&) {
            // From here on a tap fills the confirmation directly, without passing through the
            // loader.
            routeModelsLoaded = true;
            PopulateRouteConfirmation();
        });
}

const CharacterRouteSelectModel* UICharacterRouteSelectBehaviour::FindRouteModel(int characterID) const {
    for (const CharacterRouteSelectModel* model : characterRouteSelectModels) {
        if (model->characterID == characterID) return model;
    }
    return nullptr;
}

void UICharacterRouteSelectBehaviour::PopulateRouteConfirmation() {
    if (!confirmingChapter) return;
    Log::Info(POPULATED_LOG);
    const ChapterID chapter = *confirmingChapter;
    const std::string name = UIManager::GetLocalizedText(CHARACTER_NAME_KEY_PREFIX + std::to_string(confirmingCharacterID));
    const CharacterRouteSelectModel* model = FindRouteModel(confirmingCharacterID);
    if (!model) {
        Log::Warning(engine::Format("No route model for character {0} ({1}); its confirmation shows the name alone.",
                                    confirmingCharacterID, chapter.Identifier()));
    }
    if (routeBackgroundImage) {
        std::shared_ptr<engine::Sprite> picture = model ? model->background.Get() : nullptr;
        routeBackgroundImage->SetSprite(picture);
        // Without a picture the frame keeps its plain dusk colour.
        routeBackgroundImage->SetColor(picture ? engine::Color::White() : engine::Color {0.227f, 0.118f, 0.275f, 1.0f});
    }
    // The localised title is a pattern that receives the character's name; without a model the
    // bare name is the title.
    if (routeTitleText) routeTitleText->SetText(model ? engine::Format(UIManager::GetLocalizedText(model->title), name) : name);
    if (routeSummaryText) routeSummaryText->SetText(model ? UIManager::GetLocalizedText(model->characterSummary) : "");

    // The previous route's subscriptions are dropped before the new ones are made, so one press of
    // the confirm button cannot start two chapters.
    confirmClick = {};
    cancelClick = {};
    // The chapter is captured by value: the button starts the route this confirmation was filled
    // for, even if confirmingChapter changes later.
    if (routeConfirmButton) confirmClick = routeConfirmButton->OnClick().Subscribe([this, chapter] { ConfirmRoute(chapter); });
    if (routeCancelButton) cancelClick = routeCancelButton->OnClick().Subscribe([this] { HideRouteConfirmation(); });
    if (routeConfirmationPanel) routeConfirmationPanel->Show(true);
}

void UICharacterRouteSelectBehaviour::ConfirmRoute(ChapterID chapter) {
    // The record is written before the start is requested, and the chapter stays available in it
    // when that start is refused or does not succeed.
    if (chapterRecordAsset) chapterRecordAsset->ChapterRecord().SetChapterAvailable(chapter, true);
    else Log::Warning("The route choice has no chapter record; " + chapter.Identifier() + " is started without being made available.");
    std::shared_ptr<Operation> operation = ChapterSelectionController::LoadChapter(chapter);
    // Raised before the operation is checked, so listeners also hear of a confirmation whose start
    // was refused.
    OnRouteConfirmed.Invoke(chapter);
    // A request already open refuses this one; the confirmation stays for another try.
    if (!operation) return;
    // A start that does not go ahead (a route not in this build yet) leaves the player
    // at the route choice, free to pick again or to go back to the menu.
    engine::WeakRef<UICharacterRouteSelectBehaviour> self(this);
    // Releasing the connection leaves the subscription in place after this call returns. The
    // callback can therefore run when the panel is already gone, which is why it goes through the
    // weak reference.
    operation->OnOperationComplete.Subscribe([self](const OperationResult& result) {
        UICharacterRouteSelectBehaviour* panel = self.Get();
        if (panel && !std::holds_alternative<OperationResultSuccess>(result)) panel->HideRouteConfirmation();
    }).Release();
}

void UICharacterRouteSelectBehaviour::HideRouteConfirmation() {
    if (routeConfirmationPanel) routeConfirmationPanel->Show(false);
}
