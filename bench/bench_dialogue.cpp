// bench-deps: dialogue
// The dialogue runtime's hot paths: a compiled Lua condition, and one step of a running
// conversation (a line ends, a menu of three conditional responses is built and one is
// taken, whose script runs, and the next line starts its sequence).
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <string>

#include "dialogue/DialogueSystem.h"
#include "dialogue/lua/LuaEnvironment.h"
#include "dialogue/sequencer/SequencerCommandRegistry.h"
#include "engine/core/Log.h"

using namespace dialogue;

namespace {

// Times single Lua conditions and whole conversation steps against one small story built in
// memory. The story is a loop: a start entry leads to a spoken line, and its three conditional
// responses each link back to that line, so a conversation can be stepped for as many iterations
// as the benchmark asks. Each benchmark loads the story into an environment or system of its own
// before the timed loop, so Gold changed by one does not carry over to another.
DialogueDatabase BenchStory() {
    DialogueDatabase database;
    Actor player(1);
    player.SetName("Player");
    player.SetIsPlayer(true);
    Actor mia(2);
    mia.SetName("Mia");
    database.actors = {player, mia};
    Variable gold(1);
    gold.SetName("Gold");
    gold.SetInitialValue("10", FieldType::Number);
    database.variables = {gold};

    Conversation conversation(1);
    conversation.SetTitle("Loop");
    // Add entries in id order from 0, because the code below uses an id as the index into
    // dialogueEntries. The returned reference holds until the next push_back, which may move the
    // vector, so use it at once.
    auto entry = [&](int id, int actor, const std::string& text) -> DialogueEntry& {
        DialogueEntry e(id);
        e.conversationID = 1;
        e.SetActorID(actor);
        e.SetConversantID(actor == 1 ? 2 : 1);
        e.SetDialogueText(text);
        conversation.dialogueEntries.push_back(e);
        return conversation.dialogueEntries.back();
    };
    entry(0, 2, "");
    entry(1, 2, "How much will you pay, [var=Gold] coins?")
        .SetSequence("CharacterTalk(true);required CharacterTalk(false)@2;Continue()@{{end}}");
    entry(2, 1, "").SetMenuText("One coin");
    entry(3, 1, "").SetMenuText("Two coins");
    entry(4, 1, "").SetMenuText("Everything");
    conversation.dialogueEntries[2].conditions = "Variable[\"Gold\"] >= 1";
    conversation.dialogueEntries[3].conditions = "Variable[\"Gold\"] >= 2";
    conversation.dialogueEntries[4].conditions = "Variable[\"Gold\"] > 0 and Variable[\"Gold\"] < 1e9";
    // Taken in turn, the three scripts move Gold from 10 to 11, to 13 and back to 10. Every
    // condition above holds for these values, so the menu keeps its three responses however long
    // the run is.
    conversation.dialogueEntries[2].script = "Variable[\"Gold\"] = Variable[\"Gold\"] + 1";
    conversation.dialogueEntries[3].script = "Variable[\"Gold\"] = Variable[\"Gold\"] + 2";
    conversation.dialogueEntries[4].script = "Variable[\"Gold\"] = 10";
    conversation.dialogueEntries[0].outgoingLinks.push_back(Link(1, 0, 1, 1));
    for (int response = 2; response <= 4; ++response) {
        conversation.dialogueEntries[1].outgoingLinks.push_back(Link(1, 1, 1, response));
        conversation.dialogueEntries[static_cast<std::size_t>(response)].outgoingLinks.push_back(Link(1, response, 1, 1));
    }
    database.conversations = {conversation};
    return database;
}

void RunCompiled(benchmark::State& state, const char* code) {
    LuaEnvironment lua;
    lua.LoadDatabase(BenchStory());
    const auto& condition = lua.Compile(code, LuaSandbox::ChunkKind::Condition);
    for (auto _ : state) benchmark::DoNotOptimize(lua.IsTrue(condition));
    state.SetItemsProcessed(state.iterations());
}

void BM_CompiledCondition(benchmark::State& state) { RunCompiled(state, "Variable[\"Gold\"] > 5"); }
BENCHMARK(BM_CompiledCondition);

// With Gold at 10 the left side is true, so Lua does not stop at the "and", and the actor lookup
// is timed too.
void BM_CompiledActorCondition(benchmark::State& state) {
    RunCompiled(state, "Variable[\"Gold\"] > 5 and Actor[\"Mia\"][\"Name\"] == \"Mia\"");
}
BENCHMARK(BM_CompiledActorCondition);

// The same condition looked up by its text in the compile cache each time.
void BM_ConditionByText(benchmark::State& state) {
    LuaEnvironment lua;
    lua.LoadDatabase(BenchStory());
    // The text is the one BM_CompiledCondition uses, so the gap between the two results is the
    // price of the lookup.
    for (auto _ : state) benchmark::DoNotOptimize(lua.IsTrue("Variable[\"Gold\"] > 5"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConditionByText);

void BM_ConversationStep(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    SequencerCommandRegistry::Global().DeclareWord("CharacterTalk");
    DialogueSystem system;
    system.LoadDatabase(BenchStory());
    system.StartConversation("Loop");
    int choice = 0;
    for (auto _ : state) {
        // The order matters: the menu has to be up before a response can be chosen, and the choice
        // leads back to the line that the next iteration ends.
        system.Continue();                 // the line ends, the menu shows
        // Gives 0, 1, 2, 0 and so on, the order in which the scripts bring Gold back to 10.
        system.ChooseResponse(choice % 3); // the response runs, the next line starts
        ++choice;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConversationStep);

} // namespace

HEARTLINE_BENCHMARK_MAIN()
