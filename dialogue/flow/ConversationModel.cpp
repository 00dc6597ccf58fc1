/*
 * Works out what follows a dialogue entry: the line to show and the responses that can come next.
 * Enter runs the passed groups and the entry, then makes the subtitle and evaluates the links;
 * Revisit does the same without running anything. Link evaluation recurses through groups and
 * passthrough entries, sharing one path, one group list and one visit budget over the whole walk.
 * Conditions are evaluated afresh in the Lua environment, so the same entry can give different
 * responses at different times.
 */
#include "dialogue/flow/ConversationModel.h"

#include <algorithm>

#include "dialogue/DialogueSystem.h"
#include "dialogue/sequencer/DialogueDebug.h"
#include "dialogue/text/DialogueTextFormatter.h"
#include "dialogue/text/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/StringUtil.h"

namespace dialogue {
namespace {

// Groups and passthrough entries may nest this deep before a branch is given up.
constexpr std::size_t MAX_PASS_DEPTH = 64;
// Links one evaluation may look at: groups that fan out and join again could otherwise
// make the work grow exponentially with the depth.
constexpr int MAX_LINK_VISITS = 10000;

// A link is tried only if its priority appears here, so a new priority value has to be added at
// its place in this order.
constexpr ConditionPriority PRIORITY_ORDER[] = {ConditionPriority::High, ConditionPriority::AboveNormal,
                                                ConditionPriority::Normal, ConditionPriority::BelowNormal,
                                                ConditionPriority::Low};

} // namespace

ConversationModel::ConversationModel(DialogueSystem& system, const Conversation& conversation)
    : system_(&system), conversation_(&conversation) {}

// An entry whose actor is not in the database counts as a non-player's, so as a destination it
// lands in npcResponses.
bool ConversationModel::IsPlayerEntry(const DialogueEntry& entry) const {
    const Actor* actor = system_->MasterDatabase().GetActor(entry.ActorID());
    return actor != nullptr && actor->IsPlayer();
}

Subtitle ConversationModel::MakeSubtitle(const DialogueEntry& entry) const {
    // Links can lead into another conversation, so the owner comes from the entry itself, not from
    // conversation_.
    const Conversation* owner = system_->MasterDatabase().GetConversation(entry.conversationID);
    Subtitle subtitle;
    subtitle.speakerInfo = system_->MakeCharacterInfo(entry.ActorID(), owner);
    subtitle.listenerInfo = system_->MakeCharacterInfo(entry.ConversantID(), owner);
    subtitle.formattedText = DialogueTextFormatter::ReplaceVariableTags(
        DialogueTextFormatter::DialogueText(entry, Localization::Language()), system_->Lua().Variables());
    subtitle.sequence = entry.Sequence();
    subtitle.dialogueEntry = &entry;
    return subtitle;
}

Response ConversationModel::MakeResponse(const DialogueEntry& destination, const std::vector<const DialogueEntry*>& via,
                                         bool forPlayer) const {
    Response response;
    const std::string language = Localization::Language();
    std::string text = forPlayer ? DialogueTextFormatter::MenuText(destination, language) : std::string();
    if (engine::IsBlank(text, engine::SPACES_AND_LINE_BREAKS)) text = DialogueTextFormatter::DialogueText(destination, language);
    response.formattedText = DialogueTextFormatter::ReplaceVariableTags(text, system_->Lua().Variables());
    response.destinationEntry = &destination;
    response.via = via;
    return response;
}

std::unique_ptr<ConversationState> ConversationModel::Enter(const DialogueEntry& entry,
                                                            const std::vector<const DialogueEntry*>& via,
                                                            bool isStart) {
    // Scripts run before the subtitle is made and the links are evaluated, so an entry that sets a
    // variable shows the new value in its own text, and the conditions behind its links see it
    // too.
    for (const DialogueEntry* group : via) system_->ExecuteEntry(*group);
    system_->ExecuteEntry(entry);
    auto state = std::make_unique<ConversationState>();
    state->subtitle = MakeSubtitle(entry);
    // Lines: every other speaker's entry; the start entry and the player's entries only
    // when they have text. Groups never show.
    bool hasText = !engine::IsBlank(state->subtitle.formattedText, engine::SPACES_AND_LINE_BREAKS);
    state->showsLine = !entry.isGroup && (hasText || (!isStart && !IsPlayerEntry(entry)));
    EvaluateLinks(entry, *state);
    return state;
}

std::unique_ptr<ConversationState> ConversationModel::Revisit(const DialogueEntry& entry) const {
    auto state = std::make_unique<ConversationState>();
    state->subtitle = MakeSubtitle(entry);
    bool hasText = !engine::IsBlank(state->subtitle.formattedText, engine::SPACES_AND_LINE_BREAKS);
    // Enter is told by its caller whether this is the start; here it follows from the id.
    bool isStart = entry.id == Conversation::START_ENTRY_ID;
    state->showsLine = !entry.isGroup && (hasText || (!isStart && !IsPlayerEntry(entry)));
    EvaluateLinks(entry, *state);
    return state;
}

void ConversationModel::EvaluateLinks(const DialogueEntry& origin, ConversationState& state) const {
    std::vector<const DialogueEntry*> via;
    // The path starts with the origin, so a branch that would pass through it again is caught as a
    // loop.
    std::vector<const DialogueEntry*> path{&origin};
    int budget = MAX_LINK_VISITS;
    EvaluateLinksFrom(origin, state, via, path, budget);
    // Exactly 10000 visits leave the budget at 0 and give no warning; the 10001st makes it
    // negative and ends the walk, keeping the responses found so far.
    if (budget < 0) {
        DialogueDebug::Warning(engine::Format(
            "Parlance: the links from conversation {0}, entry {1} pass through too many groups; only the first {2} were tried",
            origin.conversationID, origin.id, MAX_LINK_VISITS));
    }
}

void ConversationModel::EvaluateLinksFrom(const DialogueEntry& origin, ConversationState& state,
                                          std::vector<const DialogueEntry*>& via,
                                          std::vector<const DialogueEntry*>& path, int& budget) const {
    const DialogueDatabase& database = system_->MasterDatabase();
    LuaEnvironment& lua = system_->Lua();
    for (ConditionPriority priority : PRIORITY_ORDER) {
        // Only growth counts, because the lists may already hold results of the caller's earlier
        // links. Example: a High link to a group with a single valid Low link adds one response,
        // so the origin's Normal links are not tried.
        std::size_t before = state.npcResponses.size() + state.pcResponses.size();
        for (const Link& link : origin.outgoingLinks) {
            if (link.priority != priority) continue;
            if (--budget < 0) return;
            const DialogueEntry* destination = database.GetDialogueEntry(link);
            if (destination == nullptr) {
                DialogueDebug::Warning(engine::Format(
                    "Parlance: link from conversation {0}, entry {1} to conversation {2}, entry {3}: no such entry",
                    origin.conversationID, origin.id, link.destinationConversationID, link.destinationDialogueID));
                continue;
            }
            // A condition that fails with a Lua error also gives false, so the entry can still
            // hand on to its links if it is a passthrough.
            bool valid = lua.IsTrue(destination->conditions, {destination->conversationID, destination->id});
            bool passOn = valid ? destination->isGroup : destination->IsPassthrough();
            if (!valid && !passOn) continue;
            if (!passOn) {
                bool forPlayer = IsPlayerEntry(*destination);
                (forPlayer ? state.pcResponses : state.npcResponses).push_back(MakeResponse(*destination, via, forPlayer));
                continue;
            }
            // The path holds only the current chain, so two routes to the same group are both
            // followed. The depth limit counts the origin, which leaves room for 63 entries below
            // it. Destinations that become responses have left the loop body before this test, so
            // ordinary dialogue may lead back to the origin.
            if (std::find(path.begin(), path.end(), destination) != path.end() || path.size() >= MAX_PASS_DEPTH) {
                DialogueDebug::Warning(engine::Format(
                    "Parlance: conversation {0}, entry {1} passes through itself; that branch is left out",
                    destination->conversationID, destination->id));
                continue;
            }
            path.push_back(destination);
            if (valid) via.push_back(destination); // a group runs when the flow goes through it
            EvaluateLinksFrom(*destination, state, via, path, budget);
            // Each response has its own copy of via, so this does not change it. The pops must
            // mirror the pushes, or the next link would start with the wrong chain.
            if (valid) via.pop_back();
            path.pop_back();
        }
        if (state.npcResponses.size() + state.pcResponses.size() > before) return;
    }
}

} // namespace dialogue
