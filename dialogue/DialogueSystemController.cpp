#include "dialogue/DialogueSystemController.h"

#include "dialogue/DialogueManager.h"
#include "engine/core/Time.h"

namespace dialogue {

DialogueSystemController::DialogueSystemController() : system_(&DialogueManager::Instance()) {}

DialogueSystemController::DialogueSystemController(DialogueSystem& system) : system_(&system) {}

void DialogueSystemController::Update() { system_->Update(engine::Time::DeltaTime()); }

void DialogueSystemController::OnDisable() { system_->StopConversation(); }

} // namespace dialogue
