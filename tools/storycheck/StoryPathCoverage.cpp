/*
 * Walks a conversation depth first by recursion and gathers what its paths can do. Cover sets the
 * starting state and enters the first entry; Step, Next and Take then call one another until End
 * judges the last shown line, and each returns an Outcome for its caller to join or lengthen.
 * Variables and relationships are shared by the whole walk, so Next puts both back before it tries
 * another response. A Run holds the marks, memo and choices of one Cover call; ReportUnreached
 * reads those marks and so has to come after the walk.
 */
#include "tools/storycheck/StoryPathCoverage.h"

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <unordered_set>

#include "content/ChapterID.h"
#include "dialogue/DialogueSystem.h"
#include "dialogue/flow/ConversationModel.h"
#include "dialogue/flow/ConversationState.h"
#include "dialogue/lua/LuaValue.h"
#include "engine/core/Format.h"
#include "engine/core/StringUtil.h"

using dialogue::Conversation;
using dialogue::ConversationState;
using dialogue::DialogueEntry;
using dialogue::LuaValue;
using Totals = StoryPathCoverage::Totals;

namespace {

constexpr std::size_t QUOTE_LENGTH = 48;
// Relationship values -999 stands for "never touched", as the game's sums do.
constexpr int NO_RELATIONSHIP = -999;

std::string Quote(const std::string& text) {
    std::string flat;
    for (char c : text) flat += (c == '\n' || c == '\r') ? ' ' : c;
    if (flat.size() > QUOTE_LENGTH) {
        // If a two-byte character fills bytes 47 and 48, flat[48] is a continuation byte, so the
        // cut moves back to 47 and the character is dropped whole.
        std::size_t cut = QUOTE_LENGTH;
        while (cut > 0 && (static_cast<unsigned char>(flat[cut]) & 0xC0) == 0x80) --cut; // keep UTF-8 whole
        flat = flat.substr(0, cut) + "...";
    }
    return "\"" + flat + "\"";
}

// Choices are 1-based menu positions, so {2, 1} gives "path 2,1". Lone responses taken without a
// menu are not in the list.
std::string PathText(const std::vector<int>& choices) {
    if (choices.empty()) return "the path without choices";
    std::string text = "path ";
    for (std::size_t i = 0; i < choices.size(); ++i) text += (i ? "," : "") + std::to_string(choices[i]);
    return text;
}

// What the rest of a path from one state can do.
struct Outcome {
    // Adds up over the branches of a menu, and a memo hit adds its paths again. Loops and cut
    // paths add 0.
    double paths = 0;
    // INT_MAX and -1 are neutral for min and max: joining an outcome without finished paths leaves
    // the other side's bounds as they were.
    int minLines = INT_MAX;
    int maxLines = -1;
    int maxMenus = 0;
    bool truncated = false;
    // Holds the full sums at the end of a path, not what is gained after this state, so Join
    // passes them up unchanged.
    std::map<std::string, std::vector<Totals>> endings;

    void Join(const Outcome& other) {
        paths += other.paths;
        minLines = std::min(minLines, other.minLines);
        maxLines = std::max(maxLines, other.maxLines);
        maxMenus = std::max(maxMenus, other.maxMenus);
        truncated = truncated || other.truncated;
        for (const auto& [title, set] : other.endings) {
            for (const Totals& totals : set) StoryPathCoverage::KeepParetoBest(endings[title], totals);
        }
    }
    void AddLine() {
        // Without a finished path minLines is still INT_MAX, and adding one would overflow.
        if (paths == 0) return;
        ++minLines;
        ++maxLines;
    }
};

} // namespace

struct StoryPathCoverage::Snapshot {
    dialogue::VariableStore variables;
    std::map<std::tuple<int, int, int>, int> relationships;
};

// The registered script functions capture this, so an Impl has to stay at one address; the
// unique_ptr in StoryPathCoverage keeps it there.
struct StoryPathCoverage::Impl {
    Options options;
    dialogue::DialogueSystem system;
    // (kind, character, conversation) -> value; kind 0 common, 1 individual.
    std::map<std::tuple<int, int, int>, int> relationships;

    struct Memo {
        Outcome outcome;
        int depth = 0;
    };
    // The marks are set only when a state is really played. A memo hit can skip them because the
    // first play in the same Run set them, so the memo must not outlive the marks.
    struct Run {
        Result* result = nullptr;
        std::unique_ptr<dialogue::ConversationModel> model;
        std::unordered_set<const DialogueEntry*> shown;
        std::unordered_set<const DialogueEntry*> offered;
        std::set<const DialogueEntry*> reached;
        std::unordered_set<const DialogueEntry*> menus;
        std::unordered_set<const DialogueEntry*> reportedEnds;
        std::unordered_map<std::string, Memo> memo;
        // States between the start and the present step. Meeting one of these again is a loop;
        // meeting one that is only in the memo is a rejoin.
        std::unordered_set<std::string> onPath;
        std::vector<int> choices;
        int overBound = 0;
        std::vector<int> firstOverBound;
        EndStates* endStates = nullptr;
        std::map<std::string, std::set<std::string>> endStateKeys;
        // Per ending: the variable states (relationships left out) its kept states hold.
        std::map<std::string, std::set<std::string>> endVariableKeys;
    };

    Impl(const dialogue::DialogueDatabase& database, Options options) : options(std::move(options)) {
        system.LoadDatabase(database);
        RegisterRelationshipStandIns();
        // The stand-ins of the game's other script functions do nothing here.
        for (const char* name : {"SetDisplayName", "SetCharacterOutlook", "SetCharacterExpression"}) {
            system.Lua().RegisterFunction(name, [](std::span<const LuaValue>) { return LuaValue(); });
        }
    }

    // Each value is stored under the current entry's conversation. IncCommonRelationship(5, 2) and
    // then (5, 1) in one conversation leave 1, not 3; DecCommonRelationship(5, 1) in another
    // stores -1 there, and the sum becomes 0.
    void RegisterRelationshipStandIns() {
        auto change = [this](int kind, bool decrease) {
            return [this, kind, decrease](std::span<const LuaValue> arguments) {
                const DialogueEntry* entry = system.CurrentEntry();
                // Too few arguments, no current entry or a negative amount return 0 and record
                // nothing, so the character can stay untouched.
                if (arguments.size() < 2 || !entry || arguments[1].AsNumber() < 0) return LuaValue(0);
                int character = arguments[0].AsInt();
                int value = arguments[1].AsInt();
                relationships[{kind, character, entry->conversationID}] = decrease ? -value : value;
                return LuaValue(Sum(kind, character));
            };
        };
        auto get = [this](int kind) {
            return [this, kind](std::span<const LuaValue> arguments) {
                return LuaValue(arguments.empty() ? NO_RELATIONSHIP : Sum(kind, arguments[0].AsInt()));
            };
        };
        system.Lua().RegisterFunction("IncCommonRelationship", change(0, false));
        system.Lua().RegisterFunction("DecCommonRelationship", change(0, true));
        system.Lua().RegisterFunction("GetCommonRelationship", get(0));
        system.Lua().RegisterFunction("IncIndividualRelationship", change(1, false));
        system.Lua().RegisterFunction("DecIndividualRelationship", change(1, true));
        system.Lua().RegisterFunction("GetIndividualRelationship", get(1));
    }

    // The touched flag tells a character whose values cancel out to 0 from one that has none,
    // which gives NO_RELATIONSHIP; scripts can read the difference through the Get functions.
    int Sum(int kind, int character) const {
        bool touched = false;
        int sum = 0;
        for (const auto& [key, value] : relationships) {
            if (std::get<0>(key) != kind || std::get<1>(key) != character) continue;
            touched = true;
            sum += value;
        }
        return touched ? sum : NO_RELATIONSHIP;
    }

    // Position i belongs to routeCharacters[i]. KeepParetoBest and StoryRouteReach compare and add
    // by position, so the order must be the same throughout.
    Totals CommonTotals() const {
        Totals totals;
        for (int character : options.routeCharacters) {
            int sum = Sum(0, character);
            totals.push_back(sum == NO_RELATIONSHIP ? 0 : sum); // sections add up: untouched adds nothing
        }
        return totals;
    }

    // Everything the rest of a path can depend on besides the entry itself.
    std::string StateKey(const DialogueEntry* entry, const DialogueEntry* lastShown) const {
        // lastShown belongs in the key because End judges it: two paths that meet at a silent
        // entry after different lines may end differently. Entries are told apart by address, so
        // keys hold only while the loaded database stays in place.
        std::string key = engine::Format("{0}|{1}|", static_cast<const void*>(entry), static_cast<const void*>(lastShown)) + VariablesKey();
        for (const auto& [where, value] : relationships) {
            key += engine::Format("{0}:{1}:{2}={3};", std::get<0>(where), std::get<1>(where), std::get<2>(where), value);
        }
        return key;
    }

    std::string VariablesKey() const { return VariablesKeyOf(system.Lua().Variables()); }

    static std::string VariablesKeyOf(const dialogue::VariableStore& variables) {
        std::string key;
        for (const auto& [name, value] : variables.Variables()) {
            key += name + '=' + std::to_string(static_cast<int>(value.GetType())) + value.AsText() + '\x1f';
        }
        for (const auto& actor : variables.Actors()) {
            for (const auto& field : actor.fields) {
                // Only fields flagged as changed go in, which keeps the key short; a field altered
                // without the flag would let different states share a memo entry.
                if (field.changed) key += actor.name + '.' + field.title + '=' + field.value.AsText() + '\x1f';
            }
        }
        return key;
    }

    Outcome Step(Run& run, std::unique_ptr<ConversationState> state, const DialogueEntry* lastShown, int depth) {
        const DialogueEntry* entry = state->Entry();
        if (state->showsLine) lastShown = entry;
        std::string key = StateKey(entry, lastShown);
        // The empty outcome has 0 paths, so a loop adds nothing to the path count or the line
        // lengths.
        if (run.onPath.count(key)) {
            ++run.result->loops;
            return {};
        }
        // A complete outcome is reused at any depth, a truncated one only where no more menus
        // remain than before. With a bound of 12, one worked out at depth 5 serves at depth 7; at
        // depth 3 two more menus could be played, so the state is played again and its memo
        // replaced.
        auto found = run.memo.find(key);
        if (found != run.memo.end() && (!found->second.outcome.truncated || depth >= found->second.depth)) {
            return found->second.outcome;
        }
        run.onPath.insert(key);
        if (state->showsLine) run.shown.insert(entry);
        run.reached.insert(entry);
        Outcome outcome = Next(run, *state, lastShown, depth);
        if (state->showsLine) outcome.AddLine();
        run.onPath.erase(key);
        run.memo[key] = {outcome, depth};
        return outcome;
    }

    Outcome Take(Run& run, const dialogue::Response& response, const DialogueEntry* lastShown, int depth) {
        return Step(run, run.model->Enter(*response.destinationEntry, response.via), lastShown, depth);
    }

    // What the conversation controller does after a line: the other speaker's next line,
    // a lone blank response at once, a menu, or the end.
    Outcome Next(Run& run, const ConversationState& state, const DialogueEntry* lastShown, int depth) {
        if (state.HasNPCResponse()) return Take(run, state.npcResponses.front(), lastShown, depth);
        if (!state.HasPCResponses()) return End(run, lastShown);
        const std::vector<dialogue::Response>& responses = state.pcResponses;
        // Marked before the lone-response test, so a response taken without a menu counts as
        // offered, and so does one that is not enabled.
        for (const dialogue::Response& response : responses) run.offered.insert(response.destinationEntry);
        // A lone enabled response is taken without a menu, adding neither a choice nor depth,
        // unless alwaysForceResponseMenu is set and it has text to show. A lone disabled one still
        // makes a menu.
        bool lone = responses.size() == 1 && responses.front().enabled;
        bool alwaysMenu = system.GetSettings().alwaysForceResponseMenu;
        if (lone && (!alwaysMenu || engine::IsBlank(responses.front().formattedText, engine::SPACES_AND_LINE_BREAKS))) {
            return Take(run, responses.front(), lastShown, depth);
        }
        run.menus.insert(state.Entry());
        // With a bound of 12, the menu met at depth 11 is the twelfth and is played; one met at
        // depth 12 is cut. The cut outcome has no paths, but its truncated flag passes up through
        // Join to tell Step that the result is partial.
        if (depth + 1 > options.menuBound) {
            if (run.overBound++ == 0) run.firstOverBound = run.choices;
            Outcome cut;
            cut.truncated = true;
            return cut;
        }
        // Restored before each response; otherwise what response 1 changed would still count when
        // response 2 is tried. Nothing is restored after the loop, since an outer menu or Cover
        // sets its own state before the next branch.
        const dialogue::VariableStore variables = system.Lua().Variables();
        const auto relationshipsBefore = relationships;
        Outcome outcome;
        for (std::size_t i = 0; i < responses.size(); ++i) {
            system.Lua().Variables() = variables;
            relationships = relationshipsBefore;
            run.choices.push_back(static_cast<int>(i) + 1);
            outcome.Join(Take(run, responses[i], lastShown, depth + 1));
            run.choices.pop_back();
        }
        // Added once after the join, since the responses are alternatives at one menu: branches
        // with 2 and 4 further menus give 5.
        outcome.maxMenus += 1;
        return outcome;
    }

    // The story scene counts a section as ended when the last line shown is the last
    // entry of an ending conversation.
    Outcome End(Run& run, const DialogueEntry* lastShown) {
        const dialogue::DialogueDatabase& database = system.MasterDatabase();
        const Conversation* conversation = lastShown ? database.GetConversation(lastShown->conversationID) : nullptr;
        std::string problem;
        if (!conversation) {
            problem = PathText(run.choices) + " ends without showing a line";
        } else if (&conversation->dialogueEntries.back() != lastShown) {
            problem = engine::Format("{0} ends at entry {1}{2} {3}, which is not the last entry of {4}", PathText(run.choices),
                                     lastShown->id, OfConversation(*conversation), Quote(lastShown->DialogueText()),
                                     conversation->Title());
        } else if (options.endingConversations && !options.endingConversations->count(conversation->Title())) {
            problem = engine::Format("{0} ends at entry {1}{2} {3}, but {4} is no ending conversation", PathText(run.choices),
                                     lastShown->id, OfConversation(*conversation), Quote(lastShown->DialogueText()),
                                     conversation->Title());
        }
        Outcome outcome;
        outcome.paths = 1;
        outcome.minLines = outcome.maxLines = 0;
        // Comes before the problem check, so the states of ends that go wrong are kept too, and a
        // later section can start from them.
        if (conversation && run.endStates) KeepEndState(run, conversation->Title());
        if (!problem.empty()) {
            // A bad end still counts as a finished path but carries no ending totals. It is
            // reported once for each last line, with the choices of the first path that met it.
            if (run.reportedEnds.insert(lastShown).second) run.result->problems.push_back(problem);
            return outcome;
        }
        outcome.endings[conversation->Title()].push_back(CommonTotals());
        return outcome;
    }

    void KeepEndState(Run& run, const std::string& title) {
        std::vector<State>& states = (*run.endStates)[title];
        // Past the cap only a state with variables no kept state has gets in: relationship
        // values multiply the states, and a later section's branch on a variable must
        // still be reached.
        const bool newVariables = run.endVariableKeys[title].insert(VariablesKey()).second;
        // The list can therefore grow past MAX_END_STATES: with 64 states kept, one that differs
        // only in relationships is left out, while one with new variables is added.
        if (states.size() >= MAX_END_STATES && !newVariables) return;
        // Null pointers make the entry part of the key the same for all, so only variables and
        // relationships decide what is a duplicate.
        if (!run.endStateKeys[title].insert(StateKey(nullptr, nullptr)).second) return;
        states.push_back(std::make_shared<const Snapshot>(Snapshot {system.Lua().Variables(), relationships}));
    }

    std::string coveredTitle;
    std::string OfConversation(const Conversation& conversation) const {
        return conversation.Title() == coveredTitle ? std::string() : " of " + conversation.Title();
    }

    // The first pass looks for unshown lines in every conversation the walk entered, the second
    // for player responses linked from reached entries. Both need the marks of all starts, so that
    // one start can make up for another.
    void ReportUnreached(Run& run, const Conversation& start) {
        const dialogue::DialogueDatabase& database = system.MasterDatabase();
        std::set<int> conversations {start.id};
        for (const DialogueEntry* entry : run.reached) conversations.insert(entry->conversationID);
        for (int id : conversations) {
            const Conversation* conversation = database.GetConversation(id);
            for (const DialogueEntry& entry : conversation->dialogueEntries) {
                if (run.shown.count(&entry) || engine::IsBlank(entry.DialogueText(), engine::SPACES_AND_LINE_BREAKS)) continue;
                run.result->problems.push_back(engine::Format("entry {0}{1} {2} shows on no path", entry.id,
                                                              OfConversation(*conversation), Quote(entry.DialogueText())));
            }
        }
        std::set<const DialogueEntry*> reportedResponses;
        for (const DialogueEntry* origin : run.reached) {
            for (const dialogue::Link& link : origin->outgoingLinks) {
                const DialogueEntry* destination = database.GetDialogueEntry(link);
                // The offered marks do not say after which entry a response was offered, so one
                // that was offered elsewhere is not reported here.
                if (!destination || destination->isGroup || run.offered.count(destination)) continue;
                const dialogue::Actor* actor = database.GetActor(destination->ActorID());
                if (!actor || !actor->IsPlayer() || !reportedResponses.insert(destination).second) continue;
                const Conversation* conversation = database.GetConversation(destination->conversationID);
                run.result->problems.push_back(engine::Format(
                    "response entry {0}{1} {2} is never enabled after entry {3}", destination->id,
                    OfConversation(*conversation), Quote(destination->MenuText().empty() ? destination->DialogueText()
                                                                                         : destination->MenuText()),
                    origin->id));
            }
        }
    }

    Result Cover(const std::string& title, const std::vector<State>& starts, EndStates* endStates) {
        Result result;
        result.title = title;
        coveredTitle = title;
        const Conversation* conversation = system.MasterDatabase().GetConversation(title);
        if (!conversation || !conversation->StartEntry()) {
            result.problems.push_back(conversation ? title + " has no start entry 0" : "no conversation titled " + title);
            return result;
        }
        system.ResetToAuthoredState();
        relationships.clear();
        // Copied before any entry is played, so each start without a snapshot begins from these
        // variables and not from what the previous walk left.
        const dialogue::VariableStore authored = system.Lua().Variables();
        Run run;
        run.result = &result;
        run.endStates = endStates;
        run.model = std::make_unique<dialogue::ConversationModel>(system, *conversation);
        // One run for every start: the memo is keyed by the whole state, so what two starts
        // share is played once.
        Outcome outcome;
        // A null state stands for the authored start. An empty list becomes one null, so the loop
        // below runs at least once.
        std::vector<State> from = starts.empty() ? std::vector<State> {nullptr} : starts;
        for (const State& start : from) {
            system.Lua().Variables() = start ? start->variables : authored;
            relationships = start ? start->relationships : decltype(relationships) {};
            outcome.Join(Step(run, run.model->Enter(*conversation->StartEntry(), {}, true), nullptr, 0));
        }
        if (run.overBound > 0) {
            result.problems.push_back(engine::Format("{0} path{1} go{2} deeper than {3} menus, the first at {4}", run.overBound,
                                                     run.overBound == 1 ? "" : "s", run.overBound == 1 ? "es" : "",
                                                     options.menuBound, PathText(run.firstOverBound)));
        }
        ReportUnreached(run, *conversation);
        result.paths = outcome.paths;
        result.shortestLines = outcome.paths > 0 ? outcome.minLines : 0;
        result.longestLines = outcome.paths > 0 ? outcome.maxLines : 0;
        result.menus = static_cast<int>(run.menus.size());
        result.deepestMenus = outcome.maxMenus;
        // When the starts carry relationships, these totals include the values from earlier
        // sections.
        result.endingTotals = outcome.endings;
        return result;
    }
};

StoryPathCoverage::StoryPathCoverage(const dialogue::DialogueDatabase& database)
    : StoryPathCoverage(database, Options {}) {}

StoryPathCoverage::StoryPathCoverage(const dialogue::DialogueDatabase& database, Options options)
    : impl_(std::make_unique<Impl>(database, std::move(options))) {}

StoryPathCoverage::~StoryPathCoverage() = default;

StoryPathCoverage::Result StoryPathCoverage::Cover(const std::string& title) { return impl_->Cover(title, {}, nullptr); }

std::string StoryPathCoverage::VariablesKey(const State& state) {
    return state ? Impl::VariablesKeyOf(state->variables) : std::string();
}

StoryPathCoverage::Result StoryPathCoverage::Cover(const std::string& title, const std::vector<State>& starts,
                                                   EndStates* endStates) {
    return impl_->Cover(title, starts, endStates);
}

bool StoryPathCoverage::IsSectionTitle(const std::string& title) {
    // Testing the length first makes the fixed positions below valid: CP02_SE11 passes, while
    // CP02_SE11_GAMEOVER fails on length alone.
    if (title.size() != 9 || title.rfind("CP", 0) != 0 || title.substr(4, 3) != "_SE") return false;
    if (!std::all_of(title.begin() + 2, title.begin() + 4, ::isdigit) || !std::all_of(title.begin() + 7, title.end(), ::isdigit)) {
        return false;
    }
    return true;
}

// All totals must have the same length, as atLeast indexes b by the size of a. With {3, 1} kept,
// {2, 1} is dropped, {1, 4} joins it, and {3, 4} then replaces both. An equal candidate is
// dropped, so no duplicates build up.
void StoryPathCoverage::KeepParetoBest(std::vector<Totals>& set, const Totals& candidate) {
    auto atLeast = [](const Totals& a, const Totals& b) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] < b[i]) return false;
        }
        return true;
    };
    for (const Totals& kept : set) {
        if (atLeast(kept, candidate)) return;
    }
    std::erase_if(set, [&](const Totals& kept) { return atLeast(candidate, kept); });
    set.push_back(candidate);
}
