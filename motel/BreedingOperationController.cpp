/*
 * Runs one timed operation at a time, from its start to the payout of items, experience and coins.
 * The record holds the pending model's id and start time, and the time left is worked out from
 * these and the wall clock, so an operation can be picked up again from the record alone. The
 * countdown routine only chooses when to look. StartOperation fills the record,
 * CheckOperationStatus resumes or finishes what is pending, and CompleteOperation pays and clears
 * it. Models are found through an index that Awake must have built first.
 */
#include "motel/BreedingOperationController.h"

#include <algorithm>

#include "economy/PlayerAccountManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "motel/BreedingOperationModel.h"
#include "records/BreedingOperationRecordAsset.h"
#include "records/CharacterGiftingController.h"
#include "records/DateTimeText.h"
#include "records/GiftingItemModel.h"
#include "records/PlayerAccountRecordAsset.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"

using namespace std::chrono;

namespace {

void ShowNotice(const std::string& text) {
    if (UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true)) notice->SetDialogText(text);
}

} // namespace

void BreedingOperationController::Awake() {
    // Start runs this a second time, so the index is emptied first. When two models share an id,
    // emplace keeps the first.
    modelIndex_.clear();
    for (const BreedingOperationModel* model : breedingOperationModels) {
        if (model) modelIndex_.emplace(model->Id(), model);
    }
}

void BreedingOperationController::Start() {
    Awake(); // models configured after the component woke
    // Listeners get the account before the status check, which may already raise the ongoing or
    // completed event.
    if (PlayerAccountRecord* account = Account()) OnPlayerRecordReady.Invoke(*this, *account);
    CheckOperationStatus();
}

// Null when no asset is set; callers have to check before using it.
BreedingOperationRecord* BreedingOperationController::Record() const {
    return breedingOperationRecordAsset ? &breedingOperationRecordAsset->BreedingOperationRecord() : nullptr;
}

PlayerAccountRecord* BreedingOperationController::Account() const {
    return playerAccountRecordAsset ? &playerAccountRecordAsset->PlayerAccountRecord() : nullptr;
}

const BreedingOperationModel* BreedingOperationController::GetBreedingOperation(int operationID) const {
    auto found = modelIndex_.find(operationID);
    return found == modelIndex_.end() ? nullptr : found->second;
}

void BreedingOperationController::StartOperation() {
    BreedingOperationRecord* record = Record();
    PlayerAccountRecord* account = Account();
    if (!record || !account || record->HasOperationPending()) return;
    const int held = characterGiftingController ? characterGiftingController->GetTotalItemQuantity() : 0;
    // Holding exactly the limit still allows a start; only more than that refuses it. Without a
    // gifting controller the count is 0.
    if (held > CharacterGiftingController::ITEM_MAX_LIMIT) {
        ShowNotice(engine::Format(UIManager::GetLocalizedText("BREEDING_ITEM_EXCEED_LIMIT"), held,
                                  CharacterGiftingController::ITEM_MAX_LIMIT));
        return;
    }
    const int count = static_cast<int>(breedingOperationModels.size());
    // The level serves as the model id and is held between 1 and the number of models: with 5
    // models, level 7 starts model 5 and level 0 starts model 1. With no models it becomes 1, and
    // the lookup below fails with a warning.
    const int level = std::max(1, std::min(account->MotelLv(), count));
    const BreedingOperationModel* model = GetBreedingOperation(level);
    if (!model) {
        engine::Log::Warning(engine::Format("Start breeding operation failed, cannot find operation with id[{0}]", level));
        return;
    }
    // The record is filled before the countdown and the event, since the remaining time is
    // computed from it.
    record->SetPendingOperation(model->Id(), engine::WallClock::UniversalNow());
    StartCountDown(model->duration());
    OnOperationOngoing.Invoke(*this, OperationOngoingEventArgs{model->duration()});
    engine::Log::Info(engine::Format("Operation id[{0}] started.", model->Id()));
}

void BreedingOperationController::CheckOperationStatus() {
    BreedingOperationRecord* record = Record();
    if (!record || !record->HasOperationPending()) return;
    // The order matters: a pending id without a model would count as complete, and a future start
    // would hold the operation at its full duration, so both are settled before completion is
    // tested.
    if (!PendingModelOrClear()) return;
    MoveFutureStartToNow();
    if (IsOperationComplete()) {
        CompleteOperation();
        return;
    }
    // The clock is read again here and may have passed the end since the test above, hence the
    // floor of 0.
    const seconds left = std::max(seconds{0}, GetRemainingOperationDuration());
    engine::Log::Info("Remaining time in seconds: " + std::to_string(left.count()));
    StartCountDown(left);
    OnOperationOngoing.Invoke(*this, OperationOngoingEventArgs{left});
    engine::Log::Info(engine::Format("Operation id[{0}] continue.", record->PendingOperationID()));
}

// Needs a record, which callers check first. Clearing an operation whose model is gone lets a new
// one start; otherwise the pending entry would block StartOperation.
const BreedingOperationModel* BreedingOperationController::PendingModelOrClear() {
    BreedingOperationRecord* record = Record();
    const BreedingOperationModel* model = GetBreedingOperation(record->PendingOperationID());
    if (!model) {
        engine::Log::Warning(engine::Format("Pending operation id[{0}] has no operation model; the operation is cleared.",
                                            record->PendingOperationID()));
        record->ClearOperation();
    }
    return model;
}

// Needs a record too. Without this step the countdown would make no progress until the clock
// caught up with the stored start. A start that cannot be read is left as it is.
void BreedingOperationController::MoveFutureStartToNow() {
    BreedingOperationRecord* record = Record();
    const std::optional<sys_seconds> start = record->TryGetOperationStartDateTime();
    const sys_seconds now = engine::WallClock::UniversalNow();
    if (start && *start > now) {
        engine::Log::Warning("Operation start " + record->PendingOperationStartTime() +
                             " lies in the future (the clock was set back); it counts as started now.");
        record->SetPendingOperation(record->PendingOperationID(), now);
    }
}

// Goes negative when overdue: a duration of 3600 s with 4000 s elapsed gives -400. It is also 0
// when nothing is pending or the model is unknown, so IsOperationComplete alone does not prove
// there is something to pay.
seconds BreedingOperationController::GetRemainingOperationDuration() const {
    const BreedingOperationRecord* record = Record();
    if (!record || !record->HasOperationPending()) return seconds{0};
    const BreedingOperationModel* model = GetBreedingOperation(record->PendingOperationID());
    if (!model) return seconds{0};
    // A start in the future never leaves more than the full duration.
    const seconds elapsed = std::max(seconds{0}, engine::WallClock::UniversalNow() - record->OperationStartDateTime());
    return model->duration() - elapsed;
}

bool BreedingOperationController::IsOperationComplete() const {
    const seconds left = GetRemainingOperationDuration();
    engine::Log::Info("Operation remaining seconds: " + std::to_string(left.count()));
    return left <= seconds{0};
}

void BreedingOperationController::StartCountDown(seconds duration) {
    // The old countdown is stopped first, so a restart after a speed-up does not leave two
    // running.
    StopRoutine(countDown_);
    countDown_ = StartRoutine(CountDown(std::max<long long>(0, duration.count())));
}

// Waits one second at a time; a count of 0 skips the loop and goes straight to the completion
// check.
engine::Routine BreedingOperationController::CountDown(long long seconds) {
    for (long long i = 0; i < seconds; ++i) co_await engine::WaitForSecondsRealtime(1.0f);
    engine::Log::Info("Operation count down completed");
    // The wall clock may lag behind the count: the operation then waits for the next check.
    if (IsOperationComplete()) CompleteOperation();
}

void BreedingOperationController::CompleteOperation() {
    StopRoutine(countDown_);
    BreedingOperationRecord* record = Record();
    PlayerAccountRecord* account = Account();
    // Nothing pending means this operation has paid already.
    if (!record || !account || !record->HasOperationPending()) return;
    const BreedingOperationModel* model = PendingModelOrClear();
    if (!model) return;

    std::vector<int> itemIDs = DrawItems(*model);
    if (characterGiftingController) characterGiftingController->AddItem(itemIDs);
    // The reward is taken from the level before the experience is added, while the event below
    // reports level and experience as they stand afterwards.
    const int rewardExp = GetRewardMotelExp(account->MotelLv());
    account->AddMotelExp(rewardExp);
    account->AddCoin(model->Coin());
    // Cleared before anyone hears of the payout, so a listener that checks again finds nothing to pay.
    record->ClearOperation();
    // The model comes from the index and not from the record, so its coin value can still be read
    // after the clearing.
    OnOperationCompleted.Invoke(*this, OperationCompletedEventArgs{account->MotelLv(), account->MotelCurrentExp(),
                                                                   rewardExp, model->Coin(), itemIDs});
    engine::Log::Info("Operation completed");
}

// Makes one draw per unit of quota, first for a pool by weight, then for an item in it. A draw
// that hits no pool or an empty one is used up: a quota of 3 with one such draw yields 2 ids. The
// same item may come up more than once.
std::vector<int> BreedingOperationController::DrawItems(const BreedingOperationModel& model) {
    std::vector<int> itemIDs;
    const int total = model.TotalWeight();
    // Without any weight there is no valid range to draw from, as it would run from 1 to 0.
    if (total <= 0) return itemIDs;
    for (int draw = 0; draw < model.ItemQuota(); ++draw) {
        const int pool = model.PoolIndexOfDraw(Draw(1, total));
        if (pool < 0) continue;
        const auto& items = model.ItemPool()[static_cast<std::size_t>(pool)].GiftingItemModels();
        if (items.empty()) continue;
        const GiftingItemModel* item = items[static_cast<std::size_t>(Draw(0, static_cast<int>(items.size()) - 1))];
        engine::Log::Info(engine::Format("Operation rewarded item[{0}].", item->ItemID()));
        itemIDs.push_back(item->ItemID());
    }
    return itemIDs;
}

// Both ends are included: Draw(0, 3) asks Range for 0 and 4, so that 3 can come up. A number from
// drawNumber is clamped, because the result is used as an index into the items.
int BreedingOperationController::Draw(int min, int max) const {
    if (drawNumber) return std::clamp(drawNumber(min, max), min, max);
    return engine::Random::Range(min, max + 1);
}

void BreedingOperationController::SpeedUpByDiamond() {
    BreedingOperationRecord* record = Record();
    if (!record || !record->HasOperationPending()) return;
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) return;
    ask->SetDialogText(engine::Format(UIManager::GetLocalizedText("BREEDING_SPEED_UP_DIAMOND"), DIAMOND_SPEED_UP_QUANTITY));
    // The answer comes later, when this controller may be gone, so the handler holds it weakly and
    // looks it up again.
    engine::WeakRef<BreedingOperationController> self(this);
    ask->OnConfirmed.Subscribe([self] {
        BreedingOperationController* controller = self.Get();
        // An operation that finished while the question was open is not paid for.
        if (!controller || !controller->Record() || !controller->Record()->HasOperationPending()) return;
        // The diamonds are taken first, and the operation is shortened only when that succeeded.
        const OperationResult paid = PlayerAccountManager::UseDiamond(DIAMOND_SPEED_UP_QUANTITY);
        if (std::holds_alternative<OperationResultSuccess>(paid)) controller->SpeedUpOperation(SPEED_UP_DURATION);
    }).Release();
}

// Shortens the wait by moving the stored start back: a start at 10:00 with a span of 30 minutes
// becomes 9:30. The status check then pays out or restarts the countdown with the time left.
void BreedingOperationController::SpeedUpOperation(seconds timeSpan) {
    BreedingOperationRecord* record = Record();
    if (!record || !record->HasOperationPending()) return;
    // A start still in the future could swallow part of the span, so it is brought to now before
    // the subtraction.
    MoveFutureStartToNow();
    const sys_seconds start = record->OperationStartDateTime();
    // Never before the earliest date-time the record can write: such a start is long finished anyway.
    const sys_seconds earlier = std::max(DateTimeText::EarliestUniversal(), start - timeSpan);
    record->SetPendingOperation(record->PendingOperationID(), earlier);
    CheckOperationStatus();
}

// Only shows the notice; the pending operation and its countdown go on unchanged.
void BreedingOperationController::SpeedUpFail() { ShowNotice(UIManager::GetLocalizedText("BREEDING_SPEED_UP_FAIL")); }
