/*
 * Carries a request to start a story section from the static LoadChapter to the loading of the
 * story scene. The request travels through a static event to the enabled controller, which refuses
 * it, grants it for free, or asks for a story ticket and then for diamonds. Whatever the path, the
 * shared Operation has to be completed, because its completion clears the static flag that blocks
 * further requests. A grant raises OnRequestLoadChapterSuccess, and the controller's own listener
 * then writes the record and switches the scene.
 */
#include "chapters/ChapterSelectionController.h"

#include <string>
#include <variant>

#include "economy/PlayerAccountManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "records/ChapterRecord.h"
#include "records/ChapterRecordAsset.h"
#include "records/PlayerAccountRecord.h"
#include "records/PlayerAccountRecordAsset.h"
#include "story/context/StorySceneContext.h"
#include "story/controller/StorySceneController.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"

bool ChapterSelectionController::isLoadingChapter = false;
std::optional<ChapterID> ChapterSelectionController::loadingChapterID;

// The event is a function-local static, built on first use, so it exists before any subscriber or
// caller needs it and is shared by the controllers of all scenes.
engine::Event<ChapterID, std::shared_ptr<Operation>>& ChapterSelectionController::OnChapterSelect() {
    static engine::Event<ChapterID, std::shared_ptr<Operation>> onChapterSelect;
    return onChapterSelect;
}

// Clears the statics only: an operation still held by a controller is neither completed nor
// dropped here.
void ChapterSelectionController::ResetLoadingState() {
    isLoadingChapter = false;
    loadingChapterID.reset();
}

std::shared_ptr<Operation> ChapterSelectionController::LoadChapter(ChapterID id) {
    if (isLoadingChapter) return nullptr;
    // A scene without a controller would leave the request open for the rest of the run.
    if (OnChapterSelect().ListenerCount() == 0) {
        engine::Log::Error("No chapter selection controller is in this scene, so " + id.Identifier() +
                           " cannot be started.");
        return nullptr;
    }
    // The flag and the completion listener must both be in place before Invoke: a free section
    // completes inside that call, and a flag set afterwards would stay set.
    isLoadingChapter = true;
    auto operation = std::make_shared<Operation>();
    // One start request at a time: the flag stays set until the request completes.
    operation->OnOperationComplete.Subscribe([](const OperationResult&) { isLoadingChapter = false; }).Release();
    OnChapterSelect().Invoke(id, operation);
    return operation;
}

// The record is asked first, so a section started once stays free whatever its number. On a fresh
// record chapter 1 section 2 is free, while chapter 1 section 3 reaches the last line and gives
// false, which leads to the ticket question.
bool ChapterSelectionController::IsFreeToStart(const ChapterRecord& record, const ChapterID& id) {
    if (record.isChapterUnlock(id)) return true;
    if (ChapterID::IsSideStory(id)) return true;
    if (ChapterID::IsCharacterChapter(id) && id.Section() == 1) return true;
    return id.Chapter() == 1 && (id.Section() == 1 || id.Section() == 2);
}

std::optional<ChapterID> ChapterSelectionController::ChapterNameToID(std::string_view name) {
    return ChapterID::FromIdentifier(name);
}

// These subscriptions are what LoadChapter counts before it opens a request. Both lambdas hold a
// bare `this`, so the connections are kept for OnDisable to cut.
void ChapterSelectionController::OnEnable() {
    selectConnection = OnChapterSelect().Subscribe(
        [this](ChapterID id, std::shared_ptr<Operation> operation) { HandleChapterSelect(id, operation); });
    successConnection = OnRequestLoadChapterSuccess.Subscribe([this](std::shared_ptr<Operation>) { LoadRequestedChapter(); });
}

void ChapterSelectionController::OnDisable() {
    selectConnection.Disconnect();
    successConnection.Disconnect();
    // The member is emptied before Cancel runs, so a listener that reaches this controller again
    // finds no pending request. Cancelling also clears the open flag for the next scene.
    if (std::shared_ptr<Operation> open = std::exchange(pendingOperation, nullptr)) open->Cancel();
}

void ChapterSelectionController::HandleChapterSelect(ChapterID id, const std::shared_ptr<Operation>& operation) {
    // Stored before any decision, because the success event carries only the operation and
    // LoadRequestedChapter reads the section from here.
    loadingChapterID = id;
    if (!chapterRecordAsset) {
        engine::Log::Error("The chapter selection controller has no chapter record; " + id.Identifier() +
                           " is not started.");
        operation->Fail();
        return;
    }
    // This check comes before the free one, so a section that is unlocked or free by its number is
    // still refused when the story does not have it.
    if (!IsShipped(id)) {
        RefuseUnshipped(id, operation);
        return;
    }
    if (IsFreeToStart(chapterRecordAsset->ChapterRecord(), id)) {
        Grant(operation);
        return;
    }
    AskStoryTicket(operation);
}

bool ChapterSelectionController::IsShipped(const ChapterID& id) {
    const std::function<bool(const ChapterID&)>& hasSection = StorySceneContext::Active().hasSection;
    // With no hasSection function set in the context, every section counts as present.
    return !hasSection || hasSection(id);
}

// A section this build does not have yet is never charged for: the player hears that it
// comes later, and the request fails once the notice is closed.
void ChapterSelectionController::RefuseUnshipped(const ChapterID& id, const std::shared_ptr<Operation>& operation) {
    engine::Log::Warning(id.Identifier() + " is not in this build's story; it is not started and nothing is spent.");
    UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
    // Without a notice there is no OnClose to wait for, so the request fails at once; otherwise it
    // stays open, and blocks others, until the player closes the notice.
    if (!notice) {
        operation->Fail();
        return;
    }
    notice->SetDialogText(UIManager::GetLocalizedText("CHAPTER_NOT_YET_AVAILABLE"));
    notice->OnClose.Subscribe([operation] { operation->Fail(); }).Release();
}

void ChapterSelectionController::Grant(const std::shared_ptr<Operation>& operation) {
    // Only a request that went through a dialog is pending; a free one never was. It is let go
    // before the scene change, since OnDisable would otherwise cancel a request that has already
    // succeeded.
    if (pendingOperation == operation) pendingOperation.reset();
    // The completion runs first, so the open flag is clear when the story scene loads.
    operation->Success();
    OnRequestLoadChapterSuccess.Invoke(operation);
}

void ChapterSelectionController::AskStoryTicket(const std::shared_ptr<Operation>& operation) {
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) {
        operation->Fail();
        return;
    }
    // Set only once the dialog exists; from here on OnDisable can cancel the request while the
    // player is still deciding.
    pendingOperation = operation;
    ask->SetDialogText(engine::Format(UIManager::GetLocalizedText("USE_STORY_TICKET"), STORY_TICKET_COST));
    // The dialog may outlive this controller, so its callbacks reach it through a weak reference
    // and hold the operation by shared pointer.
    engine::WeakRef<ChapterSelectionController> self(this);
    ask->OnConfirmed.Subscribe([self, operation] {
        ChapterSelectionController* controller = self.Get();
        if (!controller) return; // cancelled when it went away
        PlayerAccountRecordAsset* account = controller->playerAccountRecordAsset;
        // The ticket is taken on confirmation, not when the question is asked. Any result but
        // success, a missing account asset included, leads on to the diamond question.
        const OperationResult paid = account ? account->PlayerAccountRecord().RemoveStoryTicket(STORY_TICKET_COST)
                                             : OperationResult {OperationResultInvalid {}};
        if (std::holds_alternative<OperationResultSuccess>(paid)) controller->Grant(operation);
        else controller->AskDiamondSubstitute(operation);
    }).Release();
    ask->OnCancelled.Subscribe([self, operation] {
        if (ChapterSelectionController* controller = self.Get()) controller->pendingOperation.reset();
        operation->Cancel();
    }).Release();
}

// Reached from a confirmed ticket question whose payment failed. pendingOperation still holds the
// same request, so OnDisable covers this second question too, and each path that ends the request
// without a grant has to reset it.
void ChapterSelectionController::AskDiamondSubstitute(const std::shared_ptr<Operation>& operation) {
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) {
        pendingOperation.reset();
        operation->Fail();
        return;
    }
    ask->SetDialogText(engine::Format(UIManager::GetLocalizedText("USE_STORY_TICKET_FAIL_DIAMOND_SUBSTITUTE"),
                                      DIAMOND_SUBSTITUTE_COST));
    engine::WeakRef<ChapterSelectionController> self(this);
    ask->OnConfirmed.Subscribe([self, operation] {
        ChapterSelectionController* controller = self.Get();
        if (!controller) return;
        // The account manager tells the player when the diamonds are too few.
        if (std::holds_alternative<OperationResultSuccess>(PlayerAccountManager::UseDiamond(DIAMOND_SUBSTITUTE_COST))) {
            controller->Grant(operation);
            return;
        }
        controller->pendingOperation.reset();
        operation->Fail();
    }).Release();
    ask->OnCancelled.Subscribe([self, operation] {
        if (ChapterSelectionController* controller = self.Get()) controller->pendingOperation.reset();
        operation->Cancel();
    }).Release();
}

void ChapterSelectionController::LoadRequestedChapter() {
    if (!loadingChapterID) return;
    const ChapterID id = *loadingChapterID;
    // The section and the record are written before the scene load is requested, so the story
    // scene can rely on them when it starts.
    StorySceneController::SetCurrentChapterID(id);
    if (chapterRecordAsset) {
        ChapterRecord& record = chapterRecordAsset->ChapterRecord();
        // Side stories never become the section the start button continues with.
        if (!ChapterID::IsSideStory(id)) record.SetLastPlayedChapter(id);
        // The next start of this section is free.
        record.UnlockChapter(id);
    }
    // A loadScene function set in the context takes precedence; the engine's scene manager is used
    // only when there is none.
    StorySceneContext& context = StorySceneContext::Active();
    if (context.loadScene) {
        context.loadScene(STORY_SCENE_NAME, true);
    } else if (engine::SceneManager* scenes = engine::SceneManager::Instance()) {
        scenes->LoadSceneAsync(STORY_SCENE_NAME);
    }
    context.audio.StopMusic(MUSIC_FADE_SECONDS);
}

void ChapterSelectionController::LoadLatestChapter() {
    if (!chapterRecordAsset) {
        engine::Log::Error("The chapter selection controller has no chapter record; there is no latest section.");
        return;
    }
    // Goes through the same request as any other start, so the one-at-a-time rule, the build check
    // and the cost apply here too.
    LoadChapter(chapterRecordAsset->ChapterRecord().GetLatestChapter());
}

// Stands apart from the start requests: no Operation is involved and isLoadingChapter is neither
// read nor set.
void ChapterSelectionController::UnlockChapterReplay(ChapterID id) {
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) return;
    ask->SetDialogText(engine::Format(UIManager::GetLocalizedText("ASK_UNLOCK_CHAPTER_REPLAY"), REPLAY_UNLOCK_COST));
    engine::WeakRef<ChapterSelectionController> self(this);
    ask->OnConfirmed.Subscribe([self, id] {
        ChapterSelectionController* controller = self.Get();
        if (!controller) return;
        // A failed payment ends here, before the record is changed or listeners are told.
        if (!std::holds_alternative<OperationResultSuccess>(PlayerAccountManager::UseDiamond(REPLAY_UNLOCK_COST))) return;
        if (controller->chapterRecordAsset) controller->chapterRecordAsset->ChapterRecord().UnlockChapterReplay(id);
        controller->OnChapterReplayUnlock.Invoke(controller, id);
    }).Release();
}
