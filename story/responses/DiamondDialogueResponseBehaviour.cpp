/*
 * Runs the paid unlock of one choice, from the question to the spending. TryUnlock opens a confirm
 * dialog and returns at once; the answer arrives later through the dialog's events. Confirming
 * leads to Pay, which spends the diamonds and then opens the button, while cancelling only ends
 * the question.
 */
#include "story/responses/DiamondDialogueResponseBehaviour.h"

#include <variant>

#include "economy/PlayerAccountManager.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "records/OperationResult.h"
#include "story/responses/LockableUIResponseButton.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIManager.h"

void DiamondDialogueResponseBehaviour::TryUnlock(LockableUIResponseButton& button) {
    if (asking) return;
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) return; // logged by the controller; the choice stays locked
    // Set only once a dialog exists, so a failed spawn leaves the next tap free to ask again.
    asking = true;
    ask->SetDialogText(engine::Format(UIManager::GetLocalizedText("DIALOGUE_RESPONSE_UNLOCK"), DIAMOND_COST));
    // The dialog can outlast the menu, so its handlers hold weak references and check them when
    // the answer comes.
    engine::WeakRef<DiamondDialogueResponseBehaviour> self(this);
    engine::WeakRef<LockableUIResponseButton> target(&button);
    ask->OnConfirmed.Subscribe([self, target] {
        DiamondDialogueResponseBehaviour* behaviour = self.Get();
        if (!behaviour) return;
        // Cleared before the button is looked up, so a vanished button can't leave the question
        // marked as open.
        behaviour->asking = false;
        if (LockableUIResponseButton* locked = target.Get()) behaviour->Pay(*locked);
    }).Release();
    ask->OnCancelled.Subscribe([self] {
        if (DiamondDialogueResponseBehaviour* behaviour = self.Get()) behaviour->asking = false;
    }).Release();
}

void DiamondDialogueResponseBehaviour::Pay(LockableUIResponseButton& button) {
    // The menu may have gone while the question was up (the conversation was stopped).
    if (!button.IsLocked() || !button.gameObject()->ActiveInHierarchy()) return;
    OperationResult result = PlayerAccountManager::UseDiamond(DIAMOND_COST);
    if (std::holds_alternative<OperationResultSuccess>(result)) button.OnUnlock();
}
