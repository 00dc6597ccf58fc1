/*
 * Fills the two relationship panels with sums from the record and opens them from their buttons.
 * The Update and Open methods only pick a kind with its lists; UpdatePanel does the work for both,
 * pairing models and rows by index and asking Sum for the number. Nothing here listens for
 * changes, so a panel is as fresh as its last refresh, which happens after the first frame and at
 * each opening.
 */
#include "story/relationship/StoryCharacterRelationshipView.h"

#include <string>

#include "content/story/StoryCharacterUIModel.h"
#include "economy/UICharacterRelationshipStatusBehaviour.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "records/CharacterRelationshipRecordAsset.h"
#include "ui/UIOverlay.h"

void StoryCharacterRelationshipView::Start() { StartRoutine(UpdateOnFirstFrame()); }

// After the first frame, so every row has woken and been laid out.
engine::Routine StoryCharacterRelationshipView::UpdateOnFirstFrame() {
    co_await engine::NextFrame();
    // A mismatch is reported but does not stop the refresh, because UpdatePanel ends at the
    // shorter list.
    if (commonCharacterUIModel.size() != uICommonRelationshipStatusBehaviours.size()) {
        engine::Log::Warning(ROW_COUNT_WARNING);
    }
    UpdateCommonRelationshipUI();
    UpdateIndividualRelationshipUI();
}

void StoryCharacterRelationshipView::OnEnable() {
    // The buttons are optional; without one its panel can still be opened through the public Open
    // method.
    if (commonRelationshipButton) {
        commonClick_ = commonRelationshipButton->OnClick().Subscribe([this] { OpenCommmonRelationshipPanel(); });
    }
    if (individualRelationshipButton) {
        individualClick_ = individualRelationshipButton->OnClick().Subscribe([this] { OpenIndividualRelationshipPanel(); });
    }
}

void StoryCharacterRelationshipView::OnDisable() {
    commonClick_.Disconnect();
    individualClick_.Disconnect();
}

void StoryCharacterRelationshipView::UpdateCommonRelationshipUI() {
    UpdatePanel(Kind::Common, commonCharacterUIModel, uICommonRelationshipStatusBehaviours);
}

void StoryCharacterRelationshipView::UpdateIndividualRelationshipUI() {
    UpdatePanel(Kind::Individual, individualCharacterUIModel, uiIndividualRelationshipStatusBehaviours);
}

void StoryCharacterRelationshipView::OpenCommmonRelationshipPanel() {
    // Refreshed before it is shown, so the panel does not appear with the sums of an earlier
    // opening.
    UpdateCommonRelationshipUI();
    if (commonRelationshipUIOverlay) commonRelationshipUIOverlay->Show(true);
}

void StoryCharacterRelationshipView::OpenIndividualRelationshipPanel() {
    UpdateIndividualRelationshipUI();
    if (individualRelationshipUIOverlay) individualRelationshipUIOverlay->Show(true);
}

// Models beyond the last row are not shown (the count warning names the mismatch);
// rows beyond the last model keep whatever they showed.
void StoryCharacterRelationshipView::UpdatePanel(Kind kind,
                                                 const std::vector<std::shared_ptr<const StoryCharacterUIModel>>& models,
                                                 const std::vector<UICharacterRelationshipStatusBehaviour*>& rows) {
    for (std::size_t i = 0; i < models.size() && i < rows.size(); ++i) {
        UICharacterRelationshipStatusBehaviour* row = rows[i];
        // A gap skips its own index and shifts nothing: if model 1 is null, row 2 still shows
        // model 2.
        if (!row || !models[i]) continue;
        row->Initialise(*models[i]);
        const int sum = Sum(kind, models[i]->characterID);
        // Only the exact marker value disables a row. A sum of 0 or below is a real relationship
        // and is shown as a number.
        if (sum == CharacterRelationshipRecord::NO_RELATIONSHIP) {
            row->DisableStatus();
            continue;
        }
        row->SetRelationship(std::to_string(sum));
        // Needed on each refresh, since an earlier one may have disabled the row before the
        // character had a relationship.
        row->EnableStatus();
    }
}

int StoryCharacterRelationshipView::Sum(Kind kind, int characterID) const {
    // Without a record asset each character counts as having no relationship, so the rows are
    // shown disabled.
    if (!characterRelationshipRecordAsset) return CharacterRelationshipRecord::NO_RELATIONSHIP;
    const CharacterRelationshipRecord& record = characterRelationshipRecordAsset->CharacterRelationshipRecord();
    return kind == Kind::Common ? record.GetCommonRelationshipSum(characterID)
                                : record.GetIndividualRelationshipSum(characterID);
}
