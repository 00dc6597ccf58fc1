#pragma once

#include "engine/core/Component.h"

class LockableUIResponseButton;

// The payment of a locked choice, on the same object as its button: asks the player
// whether to spend DIAMOND_COST diamonds ("DIALOGUE_RESPONSE_UNLOCK"); on yes, spends
// them through PlayerAccountManager::UseDiamond, and only when that succeeds unlocks the
// button (which takes the choice). A refused payment shows the account manager's own
// notice, and the choice stays locked. One question at a time: taps while it is open
// ask nothing more, so a choice is never paid twice.
class DiamondDialogueResponseBehaviour : public engine::Component {
public:
    static constexpr int DIAMOND_COST = 10;

    void TryUnlock(LockableUIResponseButton& button);
    // A question of this button is open.
    bool IsAsking() const { return asking; }

private:
    void Pay(LockableUIResponseButton& button);

    bool asking = false;
};
