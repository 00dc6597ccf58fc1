#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "story/controller/ConversationFinishEventArgs.h"

namespace dialogue {
class DialogueSystem;
struct Conversation;
struct Subtitle;
} // namespace dialogue

// Relays the dialogue runtime's conversation events as the story scene's three
// scene-wide events: a line is about to show (OnSubtitlePrepare; handlers may prefix its
// sequence), a line has ended (OnSubtitleSpoken), and a conversation has finished at its
// last entry (OnConversationFinish). A conversation that ends anywhere else (stopped, or
// ended at another line) raises nothing.
//
// Sits on the dialogue runtime's object and listens while enabled. The runtime is not
// owned (the game's one runtime unless set before the component is enabled). The events
// live in the active story context.
class StorySceneDialogueEvent : public engine::Component {
public:
    // Settings: the runtime listened to; null: the game's one runtime.
    dialogue::DialogueSystem* dialogueSystem = nullptr;

    // Conversation and entry id of the last line shown (kept in the active story context).
    static int LastConversationID();
    static int LastConversationSubtitleID();

    static engine::Event<dialogue::Subtitle&>& OnSubtitlePrepare();
    static engine::Event<const dialogue::Subtitle&>& OnSubtitleSpoken();
    static engine::Event<StorySceneDialogueEvent*, const ConversationFinishEventArgs&>& OnConversationFinish();

    void OnConversationLine(dialogue::Subtitle& subtitle);
    void OnConversationLineEnd(const dialogue::Subtitle& subtitle);
    void OnConversationEnd(const dialogue::Conversation& conversation);

    void OnEnable() override;
    void OnDisable() override;

private:
    dialogue::DialogueSystem& System() const;

    engine::Connection lineConnection;
    engine::Connection lineEndConnection;
    engine::Connection endConnection;
};
