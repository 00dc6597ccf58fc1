#include "story/context/StorySceneContext.h"

#include "dialogue/DialogueManager.h"

namespace {

// The one mutable process-wide value of the story: which context the static names
// forward to.
StorySceneContext* activeContext = nullptr;

StorySceneContext& Unwired() {
    static StorySceneContext unwired;
    return unwired;
}

} // namespace

StorySceneContext::StorySceneContext() = default;

StorySceneContext::~StorySceneContext() {
    if (activeContext == this) activeContext = nullptr;
}

StorySceneContext& StorySceneContext::Active() { return activeContext ? *activeContext : Unwired(); }

void StorySceneContext::Activate() { activeContext = this; }

bool StorySceneContext::IsActive() const { return &Active() == this; }

dialogue::DialogueSystem& StorySceneContext::System() const {
    return dialogueSystem ? *dialogueSystem : dialogue::DialogueManager::Instance();
}
