#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogue/database/DialogueDatabase.h"
#include "dialogue/flow/ConversationState.h"
#include "dialogue/flow/EntryStatusStore.h"
#include "dialogue/flow/IDialogueUI.h"
#include "dialogue/lua/LuaEnvironment.h"
#include "dialogue/sequencer/Sequencer.h"
#include "dialogue/sequencer/SubtitleTiming.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace dialogue {

class ConversationController;
class TextTable;

// The dialogue runtime of one game: the loaded database, the Lua environment with the
// story's variables, the sequencer, which entries were seen, the objects bound to actors,
// and the one conversation that runs at a time. DialogueManager::Instance() is the one
// the game uses; tests make their own. Everything runs on the main thread; the frame
// loop drives it through Update (the DialogueSystemController component does that).
//
// Lifetime: the system owns the database and everything made from it; pointers to
// entries in states, subtitles and responses stay valid until the next LoadDatabase.
// The panel and the bound actor objects are not owned; bound objects are checked for
// life before use.
class DialogueSystem {
public:
    struct Settings {
        SubtitleTiming subtitleTiming;
        // A menu is shown even for a single player response; when off, a lone enabled
        // player response is taken at once.
        bool alwaysForceResponseMenu = true;
    };

    DialogueSystem();
    explicit DialogueSystem(LuaSandbox::Limits limits);
    ~DialogueSystem();
    DialogueSystem(const DialogueSystem&) = delete;
    DialogueSystem& operator=(const DialogueSystem&) = delete;

    // Database. Loading stops a running conversation, resets the variables and actor
    // fields to the authored values, forgets which entries were seen and runs the
    // database's global script.
    void LoadDatabase(DialogueDatabase database);
    const DialogueDatabase& MasterDatabase() const { return database_; }
    // Variables, actor fields and entry statuses back to the database's authored values
    // (the global script runs again); a running conversation goes on.
    void ResetToAuthoredState();
    LuaEnvironment& Lua() { return *lua_; }
    const LuaEnvironment& Lua() const { return *lua_; }
    Sequencer& GetSequencer() { return *sequencer_; }
    EntryStatusStore& EntryStatuses() { return statuses_; }
    const EntryStatusStore& EntryStatuses() const { return statuses_; }
    Settings& GetSettings() { return settings_; }

    // The panel lines and menus are shown on (not owned; null shows nothing, and lines
    // then wait for Continue from code).
    void SetDialogueUI(IDialogueUI* ui) { ui_ = ui; }
    IDialogueUI* DialogueUI() const { return ui_; }

    // The runtime's own text table (not owned) and a lookup in it in the current
    // language; without a table, or for a missing key, the key itself.
    void SetTextTable(const TextTable* table) { textTable_ = table; }
    const TextTable* GetTextTable() const { return textTable_; }
    std::string GetLocalizedText(std::string_view key) const;

    // The scene object that stands for an actor in sequencer commands (the speaker
    // object). Null unbinds. The binding ends by itself when the object is destroyed.
    void RegisterActorObject(int actorID, engine::GameObject* object);
    void UnregisterActorObject(int actorID) { RegisterActorObject(actorID, nullptr); }
    engine::GameObject* ActorObject(int actorID) const;

    // Conversations. Start stops a running conversation first. False (with a warning)
    // when there is no conversation of that title or it has no start entry. The optional
    // objects stand for the conversation's actor and conversant when no object is bound.
    bool StartConversation(std::string_view title, engine::GameObject* actor = nullptr,
                           engine::GameObject* conversant = nullptr);
    // Starts the conversation at one of its entries, shown again as it was when the
    // player left it (a section continued where it was left): its script and execute
    // events ran when it was first shown and do not run again. False (with a warning)
    // for an unknown title or an entry the conversation lacks.
    bool ResumeConversation(std::string_view title, int entryID, engine::GameObject* actor = nullptr,
                            engine::GameObject* conversant = nullptr);
    void StopConversation();
    // True while StopConversation ends a conversation (its end events are raised then),
    // so listeners can tell a conversation cut off from one that ran to its end.
    bool IsStoppingConversation() const { return stopping_; }
    bool IsConversationActive() const;
    // The state shown now, or null when no conversation runs.
    const ConversationState* CurrentConversationState() const;
    // The entry whose script runs now, else the current state's entry, else null.
    const DialogueEntry* CurrentEntry() const;
    // The line showing now advances (ignored while a menu shows or nothing runs).
    void Continue();
    // Takes a response of the menu showing now (by its index there, from 0).
    bool ChooseResponse(int index);
    bool ChooseResponse(const Response& response);
    // The responses of the menu showing now (empty when none shows).
    const std::vector<Response>& CurrentResponses() const;

    // Plays a sequence outside the line's own (e.g. "Continue();"), with the current
    // line's speaker.
    SequenceHandle PlaySequence(std::string_view sequence);
    // Steps the sequencer; called once per frame.
    void Update(float deltaSeconds);

    // Saved-state text (docs/dialogue-runtime.md, "Saved state").
    std::string GetSaveData() const;
    // Applies a saved-state text over the loaded database. False (and nothing changes)
    // when the text cannot be read (the reason in `problem` when given, else logged);
    // empty text resets to the authored values.
    bool ApplySaveData(std::string_view saveData, bool keepAllDatabases = true, std::string* problem = nullptr);

    // Expires when the system is destroyed, for components that refer to it.
    std::weak_ptr<void> LifeToken() const { return life_; }

    // Events, raised synchronously after the state has changed.
    engine::Event<const Conversation&>& OnConversationStart() { return onConversationStart_; }
    engine::Event<Subtitle&>& OnConversationLine() { return onConversationLine_; }
    engine::Event<const Subtitle&>& OnConversationLineEnd() { return onConversationLineEnd_; }
    engine::Event<std::vector<Response>&>& OnConversationResponseMenu() { return onConversationResponseMenu_; }
    engine::Event<const Conversation&>& OnConversationEnd() { return onConversationEnd_; }
    // Raised for every executed entry, after its script.
    engine::Event<const DialogueEntry&>& OnExecute() { return onExecute_; }
    // The execute event of one entry (made on first use; lives as long as the system).
    engine::Event<const DialogueEntry&>& EntryExecuteEvent(int conversationID, int entryID);

    // Used by the conversation model: runs the entry's script and raises its events.
    void ExecuteEntry(const DialogueEntry& entry);
    // The character info of an actor for a line of the given conversation.
    CharacterInfo MakeCharacterInfo(int actorID, const Conversation* conversation) const;

private:
    void OnSequencerContinue(SequenceHandle handle);
    // The controller has ended; it is destroyed at the next Update (its call may still be
    // on the stack).
    void FinishConversation(ConversationController* controller);

    std::shared_ptr<char> life_ = std::make_shared<char>(0);
    DialogueDatabase database_;
    Settings settings_;
    std::unique_ptr<LuaEnvironment> lua_;
    std::unique_ptr<Sequencer> sequencer_;
    EntryStatusStore statuses_;
    IDialogueUI* ui_ = nullptr;
    const TextTable* textTable_ = nullptr;
    std::map<int, engine::WeakRef<engine::GameObject>> actorObjects_;
    engine::WeakRef<engine::GameObject> conversationActor_;
    engine::WeakRef<engine::GameObject> conversationConversant_;
    std::unique_ptr<ConversationController> controller_;
    bool stopping_ = false;
    // Controllers that ended while their own call was still on the stack.
    std::vector<std::unique_ptr<ConversationController>> retired_;
    const DialogueEntry* executingEntry_ = nullptr;
    std::map<std::pair<int, int>, std::unique_ptr<engine::Event<const DialogueEntry&>>> entryEvents_;
    engine::Connection continueConnection_;

    engine::Event<const Conversation&> onConversationStart_;
    engine::Event<Subtitle&> onConversationLine_;
    engine::Event<const Subtitle&> onConversationLineEnd_;
    engine::Event<std::vector<Response>&> onConversationResponseMenu_;
    engine::Event<const Conversation&> onConversationEnd_;
    engine::Event<const DialogueEntry&> onExecute_;

    friend class ConversationController;
};

} // namespace dialogue
