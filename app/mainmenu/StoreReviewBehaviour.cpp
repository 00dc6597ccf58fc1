/*
 * Decides whether the review prompt may appear, picks the character it shows and runs its two
 * dialogs. Two stored preferences carry the state between runs: the time of the last prompt and a
 * mark for acceptance. CanAskReview and IsReviewed only answer questions about them; AskReview
 * does not check them, so its caller must.
 */
#include "app/mainmenu/StoreReviewBehaviour.h"

#include "app/mainmenu/UIAskReviewBehaviour.h"
#include "app/platform/PlatformServices.h"
#include "content/GameSettingHelper.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "records/CharacterRelationshipRecord.h"
#include "records/CharacterRelationshipRecordAsset.h"
#include "records/DateTimeText.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIManager.h"

using engine::PreferenceStore;

std::chrono::local_seconds StoreReviewBehaviour::Now() const { return localNow ? localNow() : DateTimeText::LocalNow(); }

void StoreReviewBehaviour::StoreToday() { PreferenceStore::SetString(LAST_ASK_REVIEW_TIME, DateTimeText::Format(Now())); }

// Only the key's presence counts, not its value.
bool StoreReviewBehaviour::IsReviewed() const { return PreferenceStore::HasKey(IS_REVIEWED); }

bool StoreReviewBehaviour::CanAskReview() {
    if (!PreferenceStore::HasKey(LAST_ASK_REVIEW_TIME)) return true;
    const std::optional<std::chrono::local_seconds> last =
        DateTimeText::ParseLocal(PreferenceStore::GetString(LAST_ASK_REVIEW_TIME));
    if (!last) {
        StoreToday();
        return false;
    }
    // Compares calendar days and not elapsed hours. Asked at 23:50, the prompt may return at
    // 00:05; asked at 00:05, it may not return at 23:50 the same day. A clock set back also
    // answers no.
    return std::chrono::floor<std::chrono::days>(Now()) > std::chrono::floor<std::chrono::days>(*last);
}

int StoreReviewBehaviour::FavouriteCharacter() const {
    const std::vector<int> ids = GameSettingHelper::GetCharacterIDs();
    int best = ids.empty() ? 0 : ids.front();
    int bestSum = 0;
    // Lets the first character in whatever its sum, even a negative one. After that only a
    // strictly higher sum wins, so sums of 3, 5, 5 pick the second. Without a relationship record
    // all sums are 0 and the first character stays; without characters the result is 0.
    bool first = true;
    for (int id : ids) {
        const int sum = characterRelationshipRecordAsset
                            ? characterRelationshipRecordAsset->CharacterRelationshipRecord().GetCommonRelationshipSum(id)
                            : 0;
        if (first || sum > bestSum) {
            best = id;
            bestSum = sum;
            first = false;
        }
    }
    return best;
}

void StoreReviewBehaviour::AskReview(std::function<void()> reviewConfirmCallback) {
    const int favourite = FavouriteCharacter();
    // Stays null when no pictures are set for the favourite; the dialogs are then initialised with
    // null sprites.
    const CharacterPictures* pictures = nullptr;
    for (const CharacterPictures& model : storyCharacterUIModels) {
        if (model.characterID == favourite) {
            pictures = &model;
            break;
        }
    }
    std::shared_ptr<engine::Sprite> happy = pictures ? pictures->miniCharacterHappy : nullptr;
    std::shared_ptr<engine::Sprite> sad = pictures ? pictures->miniCharacterSad : nullptr;
    if (askReviewDialog1 && askReviewDialog1->uiDialog_AskConfirm) {
        askReviewDialog1->Initialise(happy);
        UIDialog_AskConfirm* first = askReviewDialog1->uiDialog_AskConfirm;
        first->SetDialogText(UIManager::GetLocalizedText("UI_ASK_REVIEW_1"));
        first->OnConfirmed.Subscribe([reviewConfirmCallback] {
            if (reviewConfirmCallback) reviewConfirmCallback();
        }).Release();
        // Declining the first dialog leads to the second, and confirming either one runs the same
        // callback. Declining the second has no handler here.
        first->OnCancelled.Subscribe([this, sad, reviewConfirmCallback] {
            if (!askReviewDialog2 || !askReviewDialog2->uiDialog_AskConfirm) return;
            askReviewDialog2->Initialise(sad);
            UIDialog_AskConfirm* second = askReviewDialog2->uiDialog_AskConfirm;
            second->SetDialogText(UIManager::GetLocalizedText("UI_ASK_REVIEW_2"));
            second->OnConfirmed.Subscribe([reviewConfirmCallback] {
                if (reviewConfirmCallback) reviewConfirmCallback();
            }).Release();
            second->Show(true);
        }).Release();
        first->Show(true);
    }
    // Counts the asking and not the answer: the day is stored as soon as the dialog has been
    // requested, before the player responds.
    StoreToday();
}

void StoreReviewBehaviour::RequestReview() {
    engine::Log::Info("Request review");
    if (PlatformServices* platform = PlatformServices::Instance()) platform->RequestStoreReview();
    PreferenceStore::SetInt(IS_REVIEWED, 1);
}
