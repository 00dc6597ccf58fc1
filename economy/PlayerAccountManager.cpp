/*
 * Spends diamonds and coins from the live account record. Both spending calls take one path:
 * LiveRecord finds the manager and its record, the record removes the amount, and
 * NoticeWhenRefused tells the player of a refusal before handing the result back. The manager is
 * held in one static weak reference, filled by Awake or by the first lookup that finds it empty.
 */
#include "economy/PlayerAccountManager.h"

#include "economy/EconomyNotice.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "records/PlayerAccountRecordAsset.h"

namespace {

PlayerAccountRecord* LiveRecord(const char* caller) {
    PlayerAccountManager* manager = PlayerAccountManager::Instance();
    if (!manager || !manager->playerAccountRecordAsset) {
        engine::Log::Error(std::string(caller) +
                           ": no PlayerAccountManager with an account record in the loaded scenes");
        return nullptr;
    }
    return &manager->playerAccountRecordAsset->PlayerAccountRecord();
}

// Only OperationResultFail raises the notice; every other result passes through silently and
// unchanged.
OperationResult NoticeWhenRefused(OperationResult result, const char* failKey, int amount) {
    if (std::holds_alternative<OperationResultFail>(result)) EconomyNotice::Show(failKey, amount);
    return result;
}

} // namespace

engine::WeakRef<PlayerAccountManager>& PlayerAccountManager::Registered() {
    static engine::WeakRef<PlayerAccountManager> registered;
    return registered;
}

PlayerAccountManager* PlayerAccountManager::Instance() {
    // The scenes are searched only when the weak reference is empty, either before a manager has
    // woken or after the registered one is gone.
    if (PlayerAccountManager* registered = Registered().Get()) return registered;
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    if (!scenes) return nullptr;
    PlayerAccountManager* found = scenes->FindObjectOfType<PlayerAccountManager>();
    if (found) Registered() = engine::WeakRef<PlayerAccountManager>(found);
    return found;
}

void PlayerAccountManager::Awake() {
    // A manager that wakes later leaves a living registration alone.
    if (!Registered()) Registered() = engine::WeakRef<PlayerAccountManager>(this);
}

OperationResult PlayerAccountManager::UseDiamond(int diamondAmount) {
    PlayerAccountRecord* record = LiveRecord("UseDiamond");
    if (!record) return OperationResultInvalid{};
    return NoticeWhenRefused(record->RemoveDiamond(diamondAmount), "DIAMOND_REMOVE_FAIL", diamondAmount);
}

OperationResult PlayerAccountManager::UseCoin(int coinAmount) {
    PlayerAccountRecord* record = LiveRecord("UseCoin");
    if (!record) return OperationResultInvalid{};
    return NoticeWhenRefused(record->RemoveCoin(coinAmount), "COIN_REMOVE_FAIL", coinAmount);
}
