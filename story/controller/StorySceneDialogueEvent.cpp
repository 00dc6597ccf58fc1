/*
 * Passes the dialogue runtime's line and conversation events on to events held by the active story
 * context, noting on the way which line was shown last. Each new line overwrites the stored
 * conversation and entry ids. When a conversation ends, those ids are looked up in the master
 * database to decide whether the finish event is raised, so the result depends on the line handler
 * having run first.
 */
#include "story/controller/StorySceneDialogueEvent.h"

#include "dialogue/DialogueManager.h"
#include "dialogue/DialogueSystem.h"
#include "dialogue/flow/Subtitle.h"
#include "story/context/StorySceneContext.h"

int StorySceneDialogueEvent::LastConversationID() { return StorySceneContext::Active().lastConversationID; }

int StorySceneDialogueEvent::LastConversationSubtitleID() {
    return StorySceneContext::Active().lastConversationSubtitleID;
}

engine::Event<dialogue::Subtitle&>& StorySceneDialogueEvent::OnSubtitlePrepare() {
    return StorySceneContext::Active().onSubtitlePrepare;
}

engine::Event<const dialogue::Subtitle&>& StorySceneDialogueEvent::OnSubtitleSpoken() {
    return StorySceneContext::Active().onSubtitleSpoken;
}

engine::Event<StorySceneDialogueEvent*, const ConversationFinishEventArgs&>&
StorySceneDialogueEvent::OnConversationFinish() {
    return StorySceneContext::Active().onConversationFinish;
}

dialogue::DialogueSystem& StorySceneDialogueEvent::System() const {
    return dialogueSystem ? *dialogueSystem : dialogue::DialogueManager::Instance();
}

void StorySceneDialogueEvent::OnEnable() {
    dialogue::DialogueSystem& system = System();
    lineConnection = system.OnConversationLine().Subscribe([this](dialogue::Subtitle& s) { OnConversationLine(s); });
    lineEndConnection =
        system.OnConversationLineEnd().Subscribe([this](const dialogue::Subtitle& s) { OnConversationLineEnd(s); });
    endConnection =
        system.OnConversationEnd().Subscribe([this](const dialogue::Conversation& c) { OnConversationEnd(c); });
}

void StorySceneDialogueEvent::OnDisable() {
    lineConnection.Disconnect();
    lineEndConnection.Disconnect();
    endConnection.Disconnect();
}

void StorySceneDialogueEvent::OnConversationLine(dialogue::Subtitle& subtitle) {
    StorySceneContext& context = StorySceneContext::Active();
    // Both ids are stored before the event is raised, so a handler that reads them already gets
    // this line's.
    context.lastConversationID = subtitle.ConversationID();
    context.lastConversationSubtitleID = subtitle.EntryID();
    OnSubtitlePrepare().Invoke(subtitle);
}

void StorySceneDialogueEvent::OnConversationLineEnd(const dialogue::Subtitle& subtitle) {
    OnSubtitleSpoken().Invoke(subtitle);
}

void StorySceneDialogueEvent::OnConversationEnd(const dialogue::Conversation&) {
    // A conversation cut off (the scene closing, the app quitting) has not finished, even
    // when the line on screen was its last one.
    if (System().IsStoppingConversation()) return;
    // The last line shown decides: its conversation (a link may have led into another
    // conversation) and whether it was that conversation's last entry.
    const dialogue::Conversation* conversation = System().MasterDatabase().GetConversation(LastConversationID());
    // Also guards back() below, which is undefined on an empty list.
    if (!conversation || conversation->dialogueEntries.empty()) return;
    // The last entry is the one at the end of the list, whatever its id or links: with entries 0,
    // 4, 2, only a last shown line of 2 passes, and 4 returns here without an event.
    if (conversation->dialogueEntries.back().id != LastConversationSubtitleID()) return;
    OnConversationFinish().Invoke(this, ConversationFinishEventArgs {conversation->Title()});
}
