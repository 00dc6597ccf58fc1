/*
 * Forwards the component's frame and disable callbacks to a dialogue system it does not own, doing
 * nothing once that system is gone.
 */
#include "dialogue/DialogueSystemController.h"

#include "dialogue/DialogueManager.h"
#include "engine/core/Time.h"

namespace dialogue {

DialogueSystemController::DialogueSystemController() : DialogueSystemController(DialogueManager::Instance()) {}

// The token is taken along with the pointer, which alone cannot show that the system was
// destroyed.
DialogueSystemController::DialogueSystemController(DialogueSystem& system)
    : system_(&system), systemLife_(system.LifeToken()) {}

void DialogueSystemController::Update() {
    if (DialogueSystem* system = System()) system->Update(engine::Time::DeltaTime());
}

void DialogueSystemController::OnDisable() {
    if (DialogueSystem* system = System()) system->StopConversation();
}

} // namespace dialogue
