/*
 * While enabled, writes a log line with the title of a conversation that finishes. OnDisable drops
 * the subscription OnEnable made, so a disabled component logs nothing.
 */
#include "story/controller/StoryEndingStandIn.h"

#include "engine/core/Log.h"
#include "story/controller/StorySceneDialogueEvent.h"

void StoryEndingStandIn::OnEnable() {
    finishConnection = StorySceneDialogueEvent::OnConversationFinish().Subscribe(
        [](StorySceneDialogueEvent*, const ConversationFinishEventArgs& args) {
            engine::Log::Info("The conversation " + args.conversationTitle +
                              " has finished; story endings are not played yet, so the scene waits here.");
        });
}

void StoryEndingStandIn::OnDisable() { finishConnection.Disconnect(); }
