#pragma once

#include <chrono>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "motel/OperationCompletedEventArgs.h"
#include "motel/OperationOngoingEventArgs.h"

class BreedingOperationModel;
class BreedingOperationRecord;
class BreedingOperationRecordAsset;
class CharacterGiftingController;
class PlayerAccountRecord;
class PlayerAccountRecordAsset;

// The motel's one timed operation at a time. An operation runs on the universal wall
// clock (engine::WallClock, also while the game is closed): its start and model id live
// in the pending operation record, and the count-down routine here is only a trigger, so
// leaving the scene loses nothing. When its time is up it pays coins, motel experience
// and gift items drawn from the model's weighted pools, exactly once.
//
// The clock may be set back: a start that lies in the future is moved to now, so the
// operation counts as just started (never more than its full duration left) and pays
// neither early nor twice. A pending id whose model is gone is cleared with a warning.
//
// The record assets, the gifting controller (same scene) and the models are configured,
// not owned; they outlive the controller. Events pass the controller.
class BreedingOperationController : public engine::Component {
public:
    static constexpr int DIAMOND_SPEED_UP_QUANTITY = 10;
    static constexpr std::chrono::minutes SPEED_UP_DURATION{30};

    // Configured fields.
    PlayerAccountRecordAsset* playerAccountRecordAsset = nullptr;
    BreedingOperationRecordAsset* breedingOperationRecordAsset = nullptr;
    CharacterGiftingController* characterGiftingController = nullptr;
    std::vector<const BreedingOperationModel*> breedingOperationModels;
    // A whole number from min to max, both included (engine::Random unless a test sets it).
    std::function<int(int min, int max)> drawNumber;

    engine::Event<BreedingOperationController&, PlayerAccountRecord&> OnPlayerRecordReady;
    engine::Event<BreedingOperationController&, const OperationOngoingEventArgs&> OnOperationOngoing;
    engine::Event<BreedingOperationController&, const OperationCompletedEventArgs&> OnOperationCompleted;

    // Indexes the models by id.
    void Awake() override;
    // Announces the account record, then examines the pending operation.
    void Start() override;

    void StartOperation();
    void CheckOperationStatus();
    void CompleteOperation();
    // Asks to spend DIAMOND_SPEED_UP_QUANTITY diamonds for SPEED_UP_DURATION.
    void SpeedUpByDiamond();
    void SpeedUpOperation(std::chrono::seconds timeSpan);
    void SpeedUpFail();

    const BreedingOperationModel* GetBreedingOperation(int operationID) const;
    bool IsOperationComplete() const;
    std::chrono::seconds GetRemainingOperationDuration() const;
    static int GetRewardMotelExp(int motelLv) { return motelLv * 50 + 50; }

    // True while the count-down routine runs.
    bool IsCountingDown() const { return countDown_.Running(); }

private:
    BreedingOperationRecord* Record() const;
    PlayerAccountRecord* Account() const;
    // The pending operation's model; a pending id without one is cleared (logged).
    const BreedingOperationModel* PendingModelOrClear();
    // Moves a start that lies in the clock's future to now.
    void MoveFutureStartToNow();
    void StartCountDown(std::chrono::seconds duration);
    engine::Routine CountDown(long long seconds);
    std::vector<int> DrawItems(const BreedingOperationModel& model);
    int Draw(int min, int max) const;

    std::unordered_map<int, const BreedingOperationModel*> modelIndex_;
    engine::RoutineHandle countDown_;
};
