/*
 * Turns the saved chapter and relationship records into what the chapter selection shows, and
 * decides what a tap on a chapter button leads to. Start hands the tabs their start nodes and
 * queues a routine; a frame later SetupRecord counts finished sections, sets up the buttons,
 * colours the graphs, unlocks seen endings and places the marker, in that order. Button handlers
 * are subscribed during that pass, while the reset handler follows the component's enabled state.
 * Buttons, node panels and finished counts are matched by index, so slot i of a tab stands for the
 * same chapter in all three.
 */
#include "chapters/selection/ChapterSelectionView.h"

#include <algorithm>

#include "chapters/ChapterSelectionController.h"
#include "chapters/graph/ChapterSelectNodeBehaviour.h"
#include "chapters/graph/ChapterSelectionGraphBehaviour.h"
#include "chapters/routes/CharacterRouteThresholds.h"
#include "chapters/selection/UICharacterRouteButton.h"
#include "chapters/selection/UIChapterCharacterRouteBehaviour.h"
#include "chapters/selection/UIChapterNodeBehaviour.h"
#include "chapters/selection/UIChapterRouteBehaviour.h"
#include "content/ChapterNodeModel.h"
#include "content/GameSettingHelper.h"
#include "dialogue/text/TextTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "records/ChapterRecord.h"
#include "records/ChapterRecordAsset.h"
#include "records/ChapterRecordModel.h"
#include "records/CharacterRelationshipRecord.h"
#include "records/CharacterRelationshipRecordAsset.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"

using namespace engine;

namespace {

// An open chapter: its first section can be started or has been finished.
bool IsStartOpen(const ChapterRecord& record, const ChapterID& start) {
    // A null entry counts as closed, so a section the record does not return cannot open its
    // chapter.
    const ChapterRecordModel* entry = record.GetSavedChapter(start);
    return entry && (entry->IsAvailable() || entry->IsFinish());
}

// A missing panel, a missing graph or a graph of zero nodes gives 0, which also avoids dividing by
// zero. With 6 finished sections and 16 nodes the share is 0.375; without the casts the integer
// division would give 0.
float FinishedShare(int finished, const UIChapterNodeBehaviour* panel) {
    const ChapterSelectionGraphBehaviour* graph = panel ? panel->chapterSelectionGraphBehaviour : nullptr;
    const int total = graph ? graph->TotalNodeCount() : 0;
    return total > 0 ? static_cast<float>(finished) / static_cast<float>(total) : 0.0f;
}

// Null covers a missing tab and an index past the panels, and a stored entry may itself be null;
// the button is locked in each case.
UIChapterNodeBehaviour* PanelAt(const UIChapterRouteBehaviour* tab, std::size_t index) {
    if (!tab || index >= tab->UIChapterNodeBehaviours().size()) return nullptr;
    return tab->UIChapterNodeBehaviours()[index];
}

} // namespace

// The pointer leads into the controller's asset and is looked up anew on each call; callers must
// handle null and do not own the record.
ChapterRecord* ChapterSelectionView::Chapters() const {
    if (!chapterSelectionController || !chapterSelectionController->chapterRecordAsset) return nullptr;
    return &chapterSelectionController->chapterRecordAsset->ChapterRecord();
}

CharacterRelationshipRecord* ChapterSelectionView::Relationships() const {
    if (!chapterSelectionController || !chapterSelectionController->characterRelationshipRecordAsset) return nullptr;
    return &chapterSelectionController->characterRelationshipRecordAsset->CharacterRelationshipRecord();
}

void ChapterSelectionView::Start() {
    if (const ChapterRecord* record = Chapters()) {
        // Finished is required here, not merely available: section 17 of chapter 4 has to be
        // completed. The flag is read once and later picks the notice for a locked character
        // route.
        const ChapterRecordModel* last = record->GetSavedChapter(ChapterID(COMMON_ROUTE_LAST_CHAPTER, COMMON_ROUTE_LAST_SECTION));
        isCommonRouteFinish = last && last->IsFinish();
    }
    if (uICommonRouteBehaviour) uICommonRouteBehaviour->Initialise(commonRouteStartNodes);
    if (uiCharacterRouteBehaviour) {
        uiCharacterRouteBehaviour->Initialise(characterRouteStartNodes);
        uiCharacterRouteBehaviour->InitResetButton(GameSettingHelper::GetCharacterIDs());
    }
    StartRoutine(SetupRecordNextFrame());
}

// Pairs with OnDisable: the handler captures this, and the kept connection is what lets OnDisable
// end the subscription.
void ChapterSelectionView::OnEnable() {
    if (uiCharacterRouteBehaviour) {
        resetConnection = uiCharacterRouteBehaviour->OnRelationshipResetClicked.Subscribe([this](int id) { ResetRelationship(id); });
    }
}

void ChapterSelectionView::OnDisable() { resetConnection.Disconnect(); }

// The graphs are drawn first; colouring them waits a frame, once every panel exists.
Routine ChapterSelectionView::SetupRecordNextFrame() {
    co_await NextFrame();
    SetupRecord();
}

void ChapterSelectionView::SetupRecord() {
    ChapterRecord* record = Chapters();
    CharacterRelationshipRecord* relationships = Relationships();
    // Both records are checked before a button or graph is touched, so a missing one leaves
    // isRecordSetUp false.
    if (!record || !relationships) {
        Log::Error("The chapter selection has no chapter or relationship record; every chapter stays locked.");
        return;
    }
    // Every finished entry counts, ending sections included.
    std::vector<int> commonCount(LAST_COMMON_CHAPTER - FIRST_COMMON_CHAPTER + 1, 0);
    // Slots are offset by the first chapter: 14 - 11 + 1 gives four, and a finished section of
    // chapter 12 raises slot 1.
    std::vector<int> characterCount(LAST_CHARACTER_CHAPTER - FIRST_CHARACTER_CHAPTER + 1, 0);
    for (const auto& entry : record->GetAllChapter()) {
        if (!entry->IsFinish()) continue;
        const int chapter = entry->ChapterID().Chapter();
        // The range tests also guard the vector index; chapters outside both ranges, such as 5,
        // are left out of the counts.
        if (chapter >= FIRST_COMMON_CHAPTER && chapter <= LAST_COMMON_CHAPTER) {
            ++commonCount[chapter - FIRST_COMMON_CHAPTER];
        } else if (chapter >= FIRST_CHARACTER_CHAPTER && chapter <= LAST_CHARACTER_CHAPTER) {
            ++characterCount[chapter - FIRST_CHARACTER_CHAPTER];
        }
    }
    buttonConnections.clear();
    SetupCommonButtons(commonCount, *record);
    SetupCharacterButtons(characterCount, *record, *relationships);
    if (uICommonRouteBehaviour) uICommonRouteBehaviour->SetupRecord(record->GetAllChapter());
    if (uiCharacterRouteBehaviour) uiCharacterRouteBehaviour->SetupRecord(record->GetAllChapter());
    // Runs after the tabs' own SetupRecord so that the unlock is the last state set on these
    // nodes; the other way round, the colouring could overwrite it.
    UnlockSeenGameOverEndings(*record);
    Log::Info("Last played chapter: " + record->LastPlayedChapter().Identifier());
    PlaceLastPlayedMarker(*record);
    isRecordSetUp = true;
}

void ChapterSelectionView::SetupCommonButtons(const std::vector<int>& finishedCount, const ChapterRecord& record) {
    if (!uICommonRouteBehaviour) return;
    const auto& buttons = uICommonRouteBehaviour->uiChapterButtons;
    // Stops at the shorter of the two lists, so a button beyond the counted chapters gets no state
    // or handler here.
    for (std::size_t i = 0; i < buttons.size() && i < finishedCount.size(); ++i) {
        UIChapterButton* button = buttons[i];
        if (!button) continue;
        UIChapterNodeBehaviour* panel = PanelAt(uICommonRouteBehaviour, i);
        const ChapterID start(FIRST_COMMON_CHAPTER + static_cast<int>(i), 1);
        // An open first section is not enough: without a node panel there is nothing to show, so
        // the button is locked as well.
        button->Lock(!panel || !IsStartOpen(record, start));
        button->SetProgress(FinishedShare(finishedCount[i], panel));
        if (!button->chapterButton) continue;
        // The lock is read at the tap, not captured, so a later Lock call changes what the handler
        // does. The index is copied, since i changes with the loop.
        buttonConnections.push_back(button->chapterButton->OnClick().Subscribe([this, button, i] {
            if (button->IsLock()) {
                ShowNotice(COMMON_LOCK_KEY);
                return;
            }
            uICommonRouteBehaviour->ShowNodePanel(i);
        }));
    }
}

void ChapterSelectionView::SetupCharacterButtons(const std::vector<int>& finishedCount, const ChapterRecord& record,
                                                 const CharacterRelationshipRecord& relationships) {
    if (!uiCharacterRouteBehaviour) return;
    const auto& buttons = uiCharacterRouteBehaviour->uiChapterButtons;
    for (std::size_t i = 0; i < buttons.size() && i < finishedCount.size(); ++i) {
        UIChapterButton* button = buttons[i];
        if (!button) continue;
        UIChapterNodeBehaviour* panel = PanelAt(uiCharacterRouteBehaviour, i);
        const ChapterID start(FIRST_CHARACTER_CHAPTER + static_cast<int>(i), 1);
        button->Lock(!panel || !IsStartOpen(record, start));
        button->SetProgress(FinishedShare(finishedCount[i], panel));
        // Buttons of another type keep their lock and progress but get no unlock percentage.
        if (auto* route = dynamic_cast<UICharacterRouteButton*>(button)) {
            const int character = GameSettingHelper::GetCharacterID(start);
            // A character without a common relationship reads −999: no progress at all.
            const int sum = std::max(0, relationships.GetCommonRelationshipSum(character));
            route->SetUnlockPercentage(sum, CharacterRouteThresholds::GetMinRelationship(character));
        }
        if (!button->chapterButton) continue;
        buttonConnections.push_back(button->chapterButton->OnClick().Subscribe([this, i] { OnCharacterRouteClicked(i); }));
    }
}

// The index is not checked again because handlers are subscribed only for non-null buttons within
// the list; the list must therefore not shrink or be reordered while they are connected.
void ChapterSelectionView::OnCharacterRouteClicked(std::size_t index) {
    UIChapterButton* button = uiCharacterRouteBehaviour->uiChapterButtons[index];
    if (!button->IsLock()) {
        uiCharacterRouteBehaviour->ShowNodePanel(index);
        return;
    }
    const auto* route = dynamic_cast<UICharacterRouteButton*>(button);
    // Too low a relationship is reported first. At 100 percent, or for a button without a
    // percentage, the notice depends on whether the common route was finished when the screen
    // started.
    if (route && route->UnlockPercentage() < 100) {
        ShowNotice(CHARACTER_LOCK_KEY);
    } else {
        ShowNotice(isCommonRouteFinish ? COMMON_ROUTE_FINISH_AGAIN_KEY : COMMON_ROUTE_NOT_FINISH_KEY);
    }
}

// A game-over node is only touchable once the player has met that ending.
void ChapterSelectionView::UnlockSeenGameOverEndings(const ChapterRecord& record) {
    // The cast gives both entries of the braced list one type, which the loop needs to deduce it.
    for (const UIChapterRouteBehaviour* tab : {uICommonRouteBehaviour, static_cast<UIChapterRouteBehaviour*>(uiCharacterRouteBehaviour)}) {
        if (!tab) continue;
        for (const UIChapterNodeBehaviour* panel : tab->UIChapterNodeBehaviours()) {
            if (!panel || !panel->chapterSelectionGraphBehaviour) continue;
            for (ChapterSelectNodeBehaviour* node : panel->chapterSelectionGraphBehaviour->DrawnGameOverEndingNodeList()) {
                if (!record.HasGameOverEnding(node->ChapterID())) continue;
                node->SetUnlock(true);
                node->SetAvailable(true);
            }
        }
    }
}

void ChapterSelectionView::PlaceLastPlayedMarker(const ChapterRecord& record) {
    const ChapterID& last = record.LastPlayedChapter();
    ChapterSelectNodeBehaviour* found = nullptr;
    // Character panels are searched before common ones and the first match wins; once found is
    // set, the remaining panels are skipped.
    for (const UIChapterRouteBehaviour* tab : {static_cast<UIChapterRouteBehaviour*>(uiCharacterRouteBehaviour), uICommonRouteBehaviour}) {
        if (!tab) continue;
        for (const UIChapterNodeBehaviour* panel : tab->UIChapterNodeBehaviours()) {
            if (found || !panel || !panel->chapterSelectionGraphBehaviour) continue;
            found = panel->chapterSelectionGraphBehaviour->GetNode(last);
        }
    }
    if (!found) {
        Log::Warning("Cannot find node for last played chapter indicator at " + last.Identifier());
        return;
    }
    // Without an indicator the method ends here, so the route is not scrolled either.
    if (!currentChapterIndicator) return;
    currentChapterIndicator->gameObject()->SetActive(true);
    currentChapterIndicator->SetParent(found->transform(), false);
    // Set after the reparenting, since an anchored position is relative to the parent.
    currentChapterIndicator->SetAnchoredPosition({0.0f, 0.0f});
    ScrollToNode(*found);
}

// A long route opens with the last section played in the middle of its view (as far as
// the route's ends allow), not at its start.
void ChapterSelectionView::ScrollToNode(const ChapterSelectNodeBehaviour& node) {
    ScrollRect* scroll = node.gameObject()->GetComponentInParent<ScrollRect>();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    // Without a viewport of its own the scroll view shows its own rectangle.
    RectTransform* viewport = !scroll ? nullptr
                              : scroll->Viewport() ? scroll->Viewport()
                                                   : dynamic_cast<RectTransform*>(scroll->transform());
    auto* nodeRect = dynamic_cast<RectTransform*>(node.transform());
    if (!content || !viewport || !nodeRect) return;
    // The three rectangles share canvas space, so they can be subtracted from each other. As
    // area.x moves with the content, the centre below does not depend on how far the route is
    // already scrolled.
    const Rect area = content->CanvasRect();
    const Rect view = viewport->CanvasRect();
    const Rect at = nodeRect->CanvasRect();
    const float room = area.width - view.width;
    // Content no wider than the view has nothing to scroll, and a room of zero would be the
    // divisor below.
    if (room <= 0.0f) return;
    const float centre = at.x + at.width * 0.5f - area.x;
    // With content 3000 wide and a view of 1000, room is 2000: a node centred at 1200 gives (1200
    // - 500) / 2000 = 0.35, while one at 300 gives -0.1 and is clamped to the start.
    const float x = std::clamp((centre - view.width * 0.5f) / room, 0.0f, 1.0f);
    scroll->SetNormalizedPosition({x, scroll->NormalizedPosition().y});
}

// The screen's own table wins if it has the key; otherwise the UIManager lookup supplies the text.
// If no dialog is spawned, the notice is dropped.
void ChapterSelectionView::ShowNotice(const char* key) const {
    UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
    if (!notice) return;
    const bool inTable = textTable && textTable->HasField(key);
    notice->SetDialogText(inTable ? textTable->GetFieldText(key) : UIManager::GetLocalizedText(key));
}

// The reset is written at once: the player confirmed it, and quitting next must not undo it.
void ChapterSelectionView::ResetRelationship(int characterID) {
    CharacterRelationshipRecord* relationships = Relationships();
    if (!relationships) return;
    relationships->RemoveIndividualRelationship(characterID);
    // A non-null record from Relationships means controller and asset are set, so neither is
    // checked again. Saving follows the removal so that the entry is already gone from what is
    // written.
    chapterSelectionController->characterRelationshipRecordAsset->Save();
}
