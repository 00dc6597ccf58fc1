/*
 * Runs one conversation at a time over the loaded database and links its controller with Lua and
 * the sequencer. Starting or resuming checks the database first, stops what is running, then hands
 * a new controller the conversation. A finished controller moves to retired_ and is destroyed at
 * the end of a later Update, because it may still be executing when it reports its end. Executing
 * an entry runs its script first and tells the listeners afterwards. A database must be loaded
 * before a conversation can start.
 */
#include "dialogue/DialogueSystem.h"

#include "dialogue/flow/ConversationController.h"
#include "dialogue/save/SavedState.h"
#include "dialogue/sequencer/DialogueDebug.h"
#include "dialogue/text/Localization.h"
#include "dialogue/text/TextTable.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace dialogue {

DialogueSystem::DialogueSystem() : DialogueSystem(LuaSandbox::Limits{}) {}

DialogueSystem::DialogueSystem(LuaSandbox::Limits limits)
    : lua_(std::make_unique<LuaEnvironment>(limits)), sequencer_(std::make_unique<Sequencer>()) {
    // The callback captures this, so the connection must be cut before the object goes; the
    // destructor does that first.
    continueConnection_ =
        sequencer_->OnContinue().Subscribe([this](SequenceHandle handle) { OnSequencerContinue(handle); });
}

DialogueSystem::~DialogueSystem() {
    continueConnection_.Disconnect();
    // Controllers were built with a reference to this system, so they go while the sequencer still
    // exists.
    controller_.reset();
    retired_.clear();
    sequencer_.reset(); // commands may refer to the scene; nothing of them runs now
}

void DialogueSystem::LoadDatabase(DialogueDatabase database) {
    // The running controller was built from a Conversation inside database_, so it has to stop
    // before that storage is replaced.
    StopConversation();
    database_ = std::move(database);
    statuses_.Clear();
    lua_->LoadDatabase(database_);
}

// Puts statuses and Lua data back without touching database_, so pointers to conversations and
// entries stay valid.
void DialogueSystem::ResetToAuthoredState() {
    statuses_.Clear();
    lua_->LoadDatabase(database_);
}

std::string DialogueSystem::GetLocalizedText(std::string_view key) const {
    // Without a text table the key itself is the text.
    return textTable_ ? textTable_->GetFieldText(key) : std::string(key);
}

void DialogueSystem::RegisterActorObject(int actorID, engine::GameObject* object) {
    if (object == nullptr) {
        actorObjects_.erase(actorID);
    } else {
        // Held weakly: registering does not keep the object alive, and ActorObject() gives null
        // once it is gone.
        actorObjects_[actorID] = engine::WeakRef<engine::GameObject>(object);
    }
}

engine::GameObject* DialogueSystem::ActorObject(int actorID) const {
    auto found = actorObjects_.find(actorID);
    return found == actorObjects_.end() ? nullptr : found->second.Get();
}

// An id missing from the database leaves nameInDatabase and isPlayer at their defaults, but the
// display name is still asked of Lua.
CharacterInfo DialogueSystem::MakeCharacterInfo(int actorID, const Conversation* conversation) const {
    CharacterInfo info;
    info.id = actorID;
    if (const Actor* actor = database_.GetActor(actorID)) {
        info.nameInDatabase = actor->Name();
        info.isPlayer = actor->IsPlayer();
    }
    info.name = lua_->Variables().ActorDisplayName(actorID, Localization::Language());
    engine::GameObject* object = ActorObject(actorID);
    // A registered object comes first; the objects passed at the start of the conversation are a
    // fallback for its two main participants. If one id fills both roles and the actor object is
    // gone, the conversant object is used.
    if (object == nullptr && conversation != nullptr) {
        if (actorID == conversation->ActorID()) object = conversationActor_.Get();
        if (object == nullptr && actorID == conversation->ConversantID()) object = conversationConversant_.Get();
    }
    if (object != nullptr) {
        info.transform = object;
        info.transformLife = object->LifeToken();
    }
    return info;
}

bool DialogueSystem::StartConversation(std::string_view title, engine::GameObject* actor,
                                       engine::GameObject* conversant) {
    const Conversation* conversation = database_.GetConversation(title);
    if (conversation == nullptr) {
        DialogueDebug::Warning(engine::Format("Parlance: conversation '{0}' not found in database.", title));
        return false;
    }
    // This check and the one above come before StopConversation(), so a failed start leaves the
    // running conversation undisturbed.
    if (conversation->StartEntry() == nullptr) {
        DialogueDebug::Warning(engine::Format("Parlance: conversation '{0}' has no start entry (entry 0).", title));
        return false;
    }
    StopConversation();
    // Set before the controller starts, because MakeCharacterInfo falls back to these two
    // references.
    conversationActor_ = engine::WeakRef<engine::GameObject>(actor);
    conversationConversant_ = engine::WeakRef<engine::GameObject>(conversant);
    controller_ = std::make_unique<ConversationController>(*this, *conversation);
    DialogueDebug::Info(engine::Format("Parlance: starting conversation '{0}'", title));
    // If the conversation ends during Start(), FinishConversation moves ownership to retired_ and
    // the object lives on, so this pointer stays usable. True therefore means started, not still
    // running.
    ConversationController* started = controller_.get();
    started->Start();
    return true;
}

bool DialogueSystem::ResumeConversation(std::string_view title, int entryID, engine::GameObject* actor,
                                        engine::GameObject* conversant) {
    const Conversation* conversation = database_.GetConversation(title);
    if (conversation == nullptr) {
        DialogueDebug::Warning(engine::Format("Parlance: conversation '{0}' not found in database.", title));
        return false;
    }
    const DialogueEntry* entry = conversation->GetDialogueEntry(entryID);
    if (entry == nullptr) {
        DialogueDebug::Warning(
            engine::Format("Parlance: conversation '{0}' has no entry {1} to resume at.", title, entryID));
        return false;
    }
    StopConversation();
    conversationActor_ = engine::WeakRef<engine::GameObject>(actor);
    conversationConversant_ = engine::WeakRef<engine::GameObject>(conversant);
    controller_ = std::make_unique<ConversationController>(*this, *conversation);
    DialogueDebug::Info(engine::Format("Parlance: resuming conversation '{0}' at entry {1}", title, entryID));
    ConversationController* started = controller_.get();
    started->Start(entry);
    return true;
}

void DialogueSystem::StopConversation() {
    if (!controller_) return;
    // Stop() may lead back into this method; only the outermost call clears the flag, so it stays
    // set until the whole stop is done.
    const bool outer = !stopping_;
    stopping_ = true;
    controller_->Stop();
    if (outer) stopping_ = false;
}

void DialogueSystem::FinishConversation(ConversationController* controller) {
    // A controller that is no longer the current one is ignored, so a late report cannot retire
    // its successor. Moving instead of deleting lets the caller return into a live object.
    if (controller_.get() == controller) retired_.push_back(std::move(controller_));
}

bool DialogueSystem::IsConversationActive() const { return controller_ != nullptr && controller_->IsActive(); }

const ConversationState* DialogueSystem::CurrentConversationState() const {
    return controller_ ? controller_->State() : nullptr;
}

const DialogueEntry* DialogueSystem::CurrentEntry() const {
    // While a script runs, the entry it belongs to takes precedence over the one the conversation
    // state shows.
    if (executingEntry_ != nullptr) return executingEntry_;
    const ConversationState* state = CurrentConversationState();
    return state ? state->Entry() : nullptr;
}

void DialogueSystem::Continue() {
    if (controller_) controller_->Continue();
}

bool DialogueSystem::ChooseResponse(int index) {
    if (!controller_ || !controller_->IsShowingMenu()) return false;
    const std::vector<Response>& menu = controller_->MenuResponses();
    // With three responses, 0 to 2 are accepted, while -1 and 3 return false and leave the menu
    // up.
    if (index < 0 || index >= static_cast<int>(menu.size())) return false;
    controller_->Choose(menu[static_cast<std::size_t>(index)]);
    return true;
}

bool DialogueSystem::ChooseResponse(const Response& response) {
    if (!controller_ || !controller_->IsShowingMenu()) return false;
    controller_->Choose(response);
    return true;
}

const std::vector<Response>& DialogueSystem::CurrentResponses() const {
    // Gives callers a valid reference to an empty list when no menu is showing.
    static const std::vector<Response> none;
    return controller_ && controller_->IsShowingMenu() ? controller_->MenuResponses() : none;
}

SequenceHandle DialogueSystem::PlaySequence(std::string_view sequence) {
    SequenceContext context;
    // Outside a conversation the context keeps its defaults, so the sequence plays without a
    // speaker or a subtitle-based end time.
    if (const ConversationState* state = CurrentConversationState()) {
        context.speaker = state->subtitle.speakerInfo.Object();
        context.speakerLife = state->subtitle.speakerInfo.transformLife;
        context.speakerTracked = context.speaker != nullptr;
        context.endSeconds = settings_.subtitleTiming.EndSeconds(state->subtitle.formattedText);
    }
    return sequencer_->Play(sequence, context);
}

void DialogueSystem::Update(float deltaSeconds) {
    sequencer_->Update(deltaSeconds);
    // Checked after the sequencer has advanced, so it sees this frame's sequence state.
    if (controller_) controller_->CheckSilentSequence();
    // Comes last, since a controller may have finished during the calls above and must outlive
    // them.
    retired_.clear();
}

void DialogueSystem::OnSequencerContinue(SequenceHandle /*handle*/) { Continue(); }

engine::Event<const DialogueEntry&>& DialogueSystem::EntryExecuteEvent(int conversationID, int entryID) {
    auto& event = entryEvents_[{conversationID, entryID}];
    // The event sits behind a pointer, so a reference given to a subscriber does not depend on
    // where the map keeps its slot.
    if (!event) event = std::make_unique<engine::Event<const DialogueEntry&>>();
    return *event;
}

void DialogueSystem::ExecuteEntry(const DialogueEntry& entry) {
    // Saved and restored so that executing entries can nest: if the script of entry 5 causes entry
    // 8 to execute, CurrentEntry() gives 8 during the inner script and 5 again after it.
    const DialogueEntry* previous = executingEntry_;
    executingEntry_ = &entry;
    lua_->RunScript(entry.script, {entry.conversationID, entry.id});
    executingEntry_ = previous;
    // The script has finished by now, so listeners see the variables it changed; general listeners
    // hear of the entry before those of this particular entry.
    onExecute_.Invoke(entry);
    // Uses find instead of EntryExecuteEvent(), which would create an event for an entry nobody
    // listens to.
    auto found = entryEvents_.find({entry.conversationID, entry.id});
    if (found != entryEvents_.end()) found->second->Invoke(entry);
}

std::string DialogueSystem::GetSaveData() const { return SavedState::Write(*this); }

bool DialogueSystem::ApplySaveData(std::string_view saveData, bool keepAllDatabases, std::string* problem) {
    (void)keepAllDatabases; // the one loaded database always stays
    return SavedState::Apply(*this, saveData, problem);
}

} // namespace dialogue
