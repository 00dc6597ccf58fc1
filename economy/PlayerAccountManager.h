#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "records/OperationResult.h"

class PlayerAccountRecordAsset;

// The scene's way to spend the player's diamonds and coins: the spending operations tell
// the player when the balance is too small, so callers only look at the result.
//
// One manager is registered at a time, as a non-owning checked reference: the first one
// woken registers itself; when the registered one is gone (its scene was unloaded),
// Instance() registers the first manager found in the loaded scenes. The record asset
// (configured; usually &GameRecordAssets::Shared().playerAccountRecordAsset) outlives it.
class PlayerAccountManager : public engine::Component {
public:
    // Configured field.
    PlayerAccountRecordAsset* playerAccountRecordAsset = nullptr;

    // The registered manager, else the first one of the loaded scenes (then registered);
    // null when there is none.
    static PlayerAccountManager* Instance();

    // Removes diamonds from the live account record and returns the record's result.
    // When the record refuses (OperationResultFail, too few diamonds), a notice tells the
    // player ("DIAMOND_REMOVE_FAIL" with {0} = the amount asked for). Without a manager
    // (or without its record asset) nothing changes: logged as an error,
    // OperationResultInvalid.
    static OperationResult UseDiamond(int diamondAmount);
    // The same for coins ("COIN_REMOVE_FAIL").
    static OperationResult UseCoin(int coinAmount);

    void Awake() override;

private:
    static engine::WeakRef<PlayerAccountManager>& Registered();
};
