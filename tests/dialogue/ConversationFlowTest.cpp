/*
 * Plays small hand-built conversations and compares the panel's transcript and the recorded events
 * with the expected flow. A test fills the story with entries and links, and Play loads it, queues
 * the menu picks and starts the conversation. While the panel continues by itself, the whole
 * conversation runs inside that one call, so the results can be read as soon as it returns. Actor
 * 1 is the player and actor 2 is Mia, which decides whether an entry becomes a menu response or a
 * spoken line. Entry 0 is the start entry that comes with the conversation.
 */
#include <gtest/gtest.h>

#include "dialogue/text/DialogueTextFormatter.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/DialogueSystem.h"
#include "dialogue/ui/TextDialogueUI.h"
#include "dialogue/sequencer/SequencerCommandRegistry.h"
#include "engine/core/GameObject.h"
#include "dialogue/StoryBuilder.h"
#include "dialogue/text/Localization.h"
#include "support/LogCapture.h"

using namespace dialogue;
using engine::LogLevel;

namespace {

constexpr auto HIGH = ConditionPriority::High;
constexpr auto LOW = ConditionPriority::Low;

// Plays conversations of a hand-made story on the text panel and records the events.
struct Flow : ::testing::Test {
    // The declaration order matters: the panel is built from references to the system and the
    // transcript, so both must stand above it. The connections come after the events they write to
    // and so are destroyed first, before the list could vanish under a handler.
    StoryBuilder story;
    DialogueSystem system;
    std::ostringstream transcript;
    TextDialogueUI panel{system, transcript};
    std::vector<std::string> events;
    std::vector<engine::Connection> connections;
    testing_support::LogCapture log;

    void SetUp() override {
        system.SetDialogueUI(&panel);
        connections.push_back(system.OnConversationStart().Subscribe(
            [this](const Conversation& c) { events.push_back("start " + c.Title()); }));
        connections.push_back(system.OnConversationLine().Subscribe(
            [this](Subtitle& s) { events.push_back("line " + std::to_string(s.EntryID())); }));
        connections.push_back(system.OnConversationLineEnd().Subscribe(
            [this](const Subtitle& s) { events.push_back("line end " + std::to_string(s.EntryID())); }));
        connections.push_back(system.OnConversationResponseMenu().Subscribe(
            [this](std::vector<Response>& r) { events.push_back("menu of " + std::to_string(r.size())); }));
        connections.push_back(system.OnConversationEnd().Subscribe(
            [this](const Conversation& c) { events.push_back("end " + c.Title()); }));
        connections.push_back(system.OnExecute().Subscribe(
            [this](const DialogueEntry& e) { events.push_back("execute " + std::to_string(e.id)); }));
    }

    // Loads the story again on every call, so edits made between two plays take effect, and clears
    // the transcript and events so that each play is compared alone. The log is not cleared.
    // Choices count from 1, in menu order; when a menu opens with none queued, the panel prints
    // "-- no choice left" and the conversation ends.
    std::string Play(const std::string& title, const std::vector<int>& choices = {}) {
        system.LoadDatabase(story.database);
        panel.QueueChoices(choices);
        transcript.str("");
        events.clear();
        system.StartConversation(title);
        return transcript.str();
    }
};

} // namespace

// The start entry has no text, so it gives "execute 0" but no line event. For the others the order
// is execute, line, line end, and the next entry executes only after the previous line has ended.
// Entry 2 has no links, which ends the conversation and leaves no current state.
TEST_F(Flow, LinesFollowLinksUntilNoLinkIsValid) {
    story.AddConversation(1, "Walk");
    story.Entry(1, 1, 2, "Hello.");
    story.Entry(1, 2, 2, "Bye.");
    story.Link(1, 0, 1);
    story.Link(1, 1, 2);
    EXPECT_EQ(Play("Walk"), "1. Mia: Hello.\n2. Mia: Bye.\n-- end\n");
    const std::vector<std::string> expected = {"start Walk", "execute 0", "execute 1", "line 1", "line end 1",
                                               "execute 2",  "line 2",    "line end 2", "end Walk"};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(system.IsConversationActive());
    EXPECT_EQ(system.CurrentConversationState(), nullptr);
}

// Empty text is skipped on the start entry but not on Mia's ordinary entry: entry 1 still takes
// number 2 and prints its speaker with nothing after the colon.
TEST_F(Flow, StartEntryWithTextIsALineAndEmptyLinesOfOthersShow) {
    story.AddConversation(1, "Walk");
    story.At(1, 0).SetDialogueText("Start line.");
    story.Entry(1, 1, 2, "");
    story.Link(1, 0, 1);
    EXPECT_EQ(Play("Walk"), "1. Mia: Start line.\n2. Mia: \n-- end\n");
}

// Both responses lead to entry 4, but entry 3 has only menu text. Picking it executes the entry
// without showing a line, so Mia's answer is number 2 there, against number 3 after "Tea,
// please.". The events compared at the end belong to the second play alone.
TEST_F(Flow, PlayerEntriesBecomeAMenuAndAChosenLineShowsOnlyWithText) {
    story.AddConversation(1, "Ask");
    story.Entry(1, 1, 2, "Tea or coffee?");
    story.Entry(1, 2, 1, "Tea, please.").SetMenuText("Tea");
    story.Entry(1, 3, 1, "").SetMenuText("Say nothing");
    story.Entry(1, 4, 2, "Right.");
    story.Link(1, 0, 1);
    story.Link(1, 1, 2);
    story.Link(1, 1, 3);
    story.Link(1, 2, 4);
    story.Link(1, 3, 4);
    EXPECT_EQ(Play("Ask", {1}),
              "1. Mia: Tea or coffee?\n   menu:\n   1) Tea\n   2) Say nothing\n> 1\n"
              "2. Player: Tea, please.\n3. Mia: Right.\n-- end\n");
    EXPECT_EQ(Play("Ask", {2}),
              "1. Mia: Tea or coffee?\n   menu:\n   1) Tea\n   2) Say nothing\n> 2\n2. Mia: Right.\n-- end\n");
    // The menu comes after the line has ended, the chosen entry runs after the choice.
    const std::vector<std::string> expected = {"start Ask", "execute 0", "execute 1", "line 1", "line end 1",
                                               "menu of 2", "execute 3", "execute 4", "line 4", "line end 4",
                                               "end Ask"};
    EXPECT_EQ(events, expected);
}

// With no menu text the button falls back to the dialogue text. The first play relies on
// alwaysForceResponseMenu being on by default, which brings up a menu even for one response; with
// it off, the single response is taken without asking.
TEST_F(Flow, ResponseWithoutMenuTextShowsItsDialogueText) {
    story.AddConversation(1, "Ask");
    story.Entry(1, 1, 1, "I see.");
    story.Link(1, 0, 1);
    EXPECT_EQ(Play("Ask", {1}), "   menu:\n   1) I see.\n> 1\n1. Player: I see.\n-- end\n");
    system.GetSettings().alwaysForceResponseMenu = false;
    EXPECT_EQ(Play("Ask"), "1. Player: I see.\n-- end\n");
}

// The high condition goes on entry H and the normal one on both N1 and N2. L has no condition, so
// it is there as the last resort in each case.
struct PriorityCase {
    const char* name;
    const char* highCondition;
    const char* normalCondition;
    std::string expectedMenu;
};

// The links are added in the order L, N1, H, N2. Priority decides first: with H valid, the menu
// holds H alone although it was linked third. With H blocked, N1 and N2 show in link order and L
// stays out, even though it was linked first. L appears only when both higher groups have nothing
// valid.
TEST_F(Flow, HighestValidPriorityGroupWinsAndListOrderHoldsWithinIt) {
    const PriorityCase cases[] = {
        {"high valid", "true", "true", "   1) H\n"},
        {"high blocked", "false", "true", "   1) N1\n   2) N2\n"},
        {"high and normal blocked", "false", "false", "   1) L\n"},
    };
    for (const PriorityCase& c : cases) {
        StoryBuilder s;
        s.AddConversation(1, "P");
        s.Entry(1, 1, 1, "N1").conditions = c.normalCondition;
        s.Entry(1, 2, 1, "H").conditions = c.highCondition;
        s.Entry(1, 3, 1, "L");
        s.Entry(1, 4, 1, "N2").conditions = c.normalCondition;
        s.Link(1, 0, 3, LOW);
        s.Link(1, 0, 1);
        s.Link(1, 0, 2, HIGH);
        s.Link(1, 0, 4);
        // The whole story is replaced, so no entries or links of the previous case remain when
        // Play loads it.
        story = s;
        std::string played = Play("P", {});
        EXPECT_EQ(played, "   menu:\n" + c.expectedMenu + "-- no choice left\n-- end\n") << c.name;
    }
}

// Link order alone would offer the player's entry 2 first. Once the blocked entry 1 drops out,
// Mia's entry 3 wins over both that response and entry 4, which comes later in the list. No menu
// line may appear in the transcript.
TEST_F(Flow, OtherSpeakersFirstValidLineIsTakenBeforeAnyMenu) {
    story.AddConversation(1, "P");
    story.Entry(1, 1, 2, "first").conditions = "false";
    story.Entry(1, 2, 1, "mine");
    story.Entry(1, 3, 2, "second");
    story.Entry(1, 4, 2, "third");
    story.Link(1, 0, 1);
    story.Link(1, 0, 2);
    story.Link(1, 0, 3);
    story.Link(1, 0, 4);
    EXPECT_EQ(Play("P"), "1. Mia: second\n-- end\n");
}

// By default a false condition cuts off everything behind the entry, so entry 2 is not reached
// although it has no condition itself. With "Passthrough" the blocked entry's links are followed
// in its place.
TEST_F(Flow, BlockedEntryStopsItsBranchPassthroughHandsOnToItsChildren) {
    story.AddConversation(1, "P");
    story.Entry(1, 1, 2, "blocked").conditions = "false";
    story.Entry(1, 2, 2, "after blocked");
    story.Link(1, 0, 1);
    story.Link(1, 1, 2);
    EXPECT_EQ(Play("P"), "-- end\n");

    story.At(1, 1).falseConditionAction = "Passthrough";
    // The script only leaves a trace: if the passed-through entry were executed, 'ran' would be
    // true instead of nil.
    story.At(1, 1).script = "Variable['ran'] = true";
    EXPECT_EQ(Play("P"), "1. Mia: after blocked\n-- end\n");
    EXPECT_TRUE(system.Lua().Variables().GetVariable("ran").IsNil()) << "a passed-through entry is not executed";
}

// A group shows no line of its own; its children take its place, so the menu offers A and B
// directly. The scripts append letters to one variable, and "ga" proves that the group's script
// ran once, ahead of the chosen entry's script, although two children were reached through it.
TEST_F(Flow, GroupsArePassedThroughAndRunWhenTheFlowGoesThroughThem) {
    story.AddConversation(1, "G");
    DialogueEntry& group = story.Entry(1, 1, 2, "");
    group.isGroup = true;
    group.script = "Variable['order'] = (Variable['order'] or '') .. 'g'";
    story.Entry(1, 2, 1, "A").script = "Variable['order'] = (Variable['order'] or '') .. 'a'";
    story.Entry(1, 3, 1, "B");
    story.Link(1, 0, 1);
    story.Link(1, 1, 2);
    story.Link(1, 1, 3);
    EXPECT_EQ(Play("G", {1}), "   menu:\n   1) A\n   2) B\n> 1\n1. Player: A\n-- end\n");
    EXPECT_EQ(system.Lua().Variables().GetVariable("order").AsText(), "ga");

    story.At(1, 1).conditions = "false";
    EXPECT_EQ(Play("G"), "-- end\n") << "a blocked group blocks its children";
}

// Entry 0 leads to group 1, which leads to group 2 and back to group 1. Neither group can show
// anything, so the search must notice the circle and give up with nothing found, which ends the
// conversation in the normal way.
TEST_F(Flow, GroupsThatLinkInACircleEndWithAWarning) {
    story.AddConversation(1, "Loop");
    story.Entry(1, 1, 2, "").isGroup = true;
    story.Entry(1, 2, 2, "").isGroup = true;
    story.Link(1, 0, 1);
    story.Link(1, 1, 2);
    story.Link(1, 2, 1);
    EXPECT_EQ(Play("Loop"), "-- end\n");
    EXPECT_FALSE(log.Texts(LogLevel::Warning).empty());
}

// The broken link stands first on purpose: it must not keep the valid link behind it from being
// tried. The warning names both ends of the link so that an author can find it.
TEST_F(Flow, LinksToMissingEntriesAreSkippedWithAWarning) {
    story.AddConversation(1, "Gap");
    story.Entry(1, 1, 2, "there");
    story.Link(1, 0, 9);
    story.Link(1, 0, 1);
    EXPECT_EQ(Play("Gap"), "1. Mia: there\n-- end\n");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Parlance: link from conversation 1, entry 0 to conversation 1, entry 9: no such entry"));
}

TEST_F(Flow, LinksMayLeadIntoAnotherConversation) {
    story.AddConversation(1, "One");
    story.AddConversation(2, "Two");
    story.Entry(1, 1, 2, "in one");
    story.Entry(2, 1, 2, "in two");
    story.Link(1, 0, 1);
    // The last argument names the target conversation, so this goes from entry 1 of conversation 1
    // to entry 1 of conversation 2. The line numbering runs on across the jump, and the end event
    // still carries the title of the conversation that was started.
    story.Link(1, 1, 1, ConditionPriority::Normal, 2);
    EXPECT_EQ(Play("One"), "1. Mia: in one\n2. Mia: in two\n-- end\n");
    EXPECT_EQ(events.back(), "end One");
}

// Gold starts at 1 and the script raises it to 6. The entry's own execute event must already see
// 6, and the condition of entry 2 (6 > 5) must be checked after that script; checked earlier, 1 >
// 5 would end the conversation after the first line.
TEST_F(Flow, ScriptsRunBeforeTheEntrysExecuteEventAndConditionsSeeTheirEffects) {
    story.AddVariable(1, "Gold", "1", FieldType::Number);
    story.AddConversation(1, "Pay");
    story.Entry(1, 1, 2, "Paid.").script = "Variable['Gold'] = Variable['Gold'] + 5";
    story.Entry(1, 2, 2, "Rich!").conditions = "Variable['Gold'] > 5";
    story.Link(1, 0, 1);
    story.Link(1, 1, 2);
    // Stays at -1 if the handler is not called, so a missing event cannot pass for a value of
    // Gold.
    int executedWithGold = -1;
    engine::Connection one = system.EntryExecuteEvent(1, 1).Subscribe(
        [&](const DialogueEntry&) { executedWithGold = system.Lua().Variables().GetVariable("Gold").AsInt(); });
    EXPECT_EQ(Play("Pay"), "1. Mia: Paid.\n2. Mia: Rich!\n-- end\n");
    EXPECT_EQ(executedWithGold, 6);
}

// The two errors have different effects. A condition that fails counts as false, so entry 1 is
// skipped, while a script that fails does not hold back the line of entry 2. The log order follows
// from this: the condition is checked before entry 2 can run.
TEST_F(Flow, ContentLuaErrorsAreLoggedWithTheirEntryAndCountAsFalse) {
    story.AddConversation(1, "Err");
    story.Entry(1, 1, 2, "never").conditions = "nil + 1";
    story.Entry(1, 2, 2, "shown").script = "error('boom')";
    story.Link(1, 0, 1);
    story.Link(1, 0, 2);
    EXPECT_EQ(Play("Err"), "1. Mia: shown\n-- end\n");
    std::vector<std::string> errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("conversation 1, entry 1"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("conversation 1, entry 2"), std::string::npos) << errors[1];
}

// The menu event passes the responses by reference, so what a handler changes is what the panel
// shows. A disabled response keeps its place and its number in the menu.
TEST_F(Flow, MenuHandlersMayDisableResponsesAndChoicesAreOfferedThenDisplayed) {
    story.AddConversation(1, "Lock");
    story.Entry(1, 1, 1, "").SetMenuText("Free");
    story.Entry(1, 2, 1, "").SetMenuText("[DIAMOND] Paid");
    story.Link(1, 0, 1);
    story.Link(1, 0, 2);
    engine::Connection lock = system.OnConversationResponseMenu().Subscribe([](std::vector<Response>& responses) {
        for (Response& r : responses) r.enabled = r.formattedText.find("[DIAMOND]") == std::string::npos;
    });
    EXPECT_EQ(Play("Lock", {2}), "   menu:\n   1) Free\n   2) [DIAMOND] Paid (disabled)\n> 2\n-- end\n");
    // Entry 1 was on the menu but was not picked, so its status remains at being offered.
    EXPECT_EQ(system.EntryStatuses().Get(1, 1), EntryStatusStore::Status::WasOffered);
}

// Nothing at all may happen here: no start event, and not even the "-- end" that a conversation
// without lines would print.
TEST_F(Flow, UnknownTitleDoesNotStart) {
    story.AddConversation(1, "Known");
    EXPECT_EQ(Play("Unknown"), "");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Parlance: conversation 'Unknown' not found in database."));
}

// Stopping in the middle of a line must still raise "line end 1" before the end event, so that
// listeners can close the line they opened. Entry 2 must not execute.
TEST_F(Flow, StopEndsTheLineThenTheConversationAndChoosingOutsideAMenuIsRefused) {
    story.AddConversation(1, "Long");
    story.Entry(1, 1, 2, "one");
    story.Entry(1, 2, 2, "two");
    story.Link(1, 0, 1);
    story.Link(1, 1, 2);
    // Without automatic continuing, Play returns while the first line is still up, which gives the
    // test a running conversation to inspect.
    panel.autoContinue = false;
    Play("Long");
    EXPECT_TRUE(system.IsConversationActive());
    ASSERT_NE(system.CurrentConversationState(), nullptr);
    EXPECT_EQ(system.CurrentConversationState()->Entry()->id, 1);
    // A line is showing and no menu is open, so even index 0 is refused.
    EXPECT_FALSE(system.ChooseResponse(0));
    system.StopConversation();
    const std::vector<std::string> expected = {"start Long", "execute 0", "execute 1", "line 1", "line end 1",
                                               "end Long"};
    EXPECT_EQ(events, expected);
    system.Continue(); // nothing runs any more
    EXPECT_EQ(events.size(), expected.size());
}

// The panel does not continue by itself here, so the conversation can reach its end only if the
// sequence changed by the handler is the one that gets played. The Continue() put in front moves
// both lines on.
TEST_F(Flow, LineHandlersMayChangeTheSequence) {
    story.AddConversation(1, "Seq");
    story.Entry(1, 1, 2, "one").SetSequence("None()");
    story.Entry(1, 2, 2, "two");
    story.Link(1, 0, 1);
    story.Link(1, 1, 2);
    panel.autoContinue = false;
    engine::Connection prefix = system.OnConversationLine().Subscribe(
        [](Subtitle& line) { line.sequence = "Continue();" + line.sequence; });
    EXPECT_EQ(Play("Seq"), "1. Mia: one\n2. Mia: two\n-- end\n");
}

// The localised field is chosen first and its variable tag filled in afterwards, so the tag works
// in both languages. The speaker's name is localised through a field of the actor. For "fr"
// neither has a field, and both fall back to the default text.
TEST_F(Flow, VariableTagsAndLocalisedFieldsFillTheText) {
    story.AddVariable(1, "Nick", "Mimi", FieldType::Text);
    story.AddConversation(1, "Name");
    DialogueEntry& line = story.Entry(1, 1, 2, "Call me [var=Nick].");
    line.SetField("zh-TW", "叫我[var=Nick]。");
    story.database.actors[1].SetField("Display Name zh-TW", "米亞");
    story.Link(1, 0, 1);
    EXPECT_EQ(Play("Name"), "1. Mia: Call me Mimi.\n-- end\n");
    Localization::SetLanguage("zh-TW");
    EXPECT_EQ(Play("Name"), "1. 米亞: 叫我Mimi。\n-- end\n");
    Localization::SetLanguage("fr");
    EXPECT_EQ(Play("Name"), "1. Mia: Call me Mimi.\n-- end\n");
    // The language is set through Localization and not through this fixture, so it would carry
    // over into later tests if it were not put back.
    Localization::SetLanguage("");
}

// A script may fill a variable with megabytes of text; a line shows a line's worth of it.
TEST_F(Flow, AVariableLongerThanALineIsCutWhereItIsShown) {
    story.AddVariable(1, "Nick", "Mimi", FieldType::Text);
    story.AddConversation(1, "Name");
    story.Entry(1, 1, 2, "[var=Nick]!");
    story.Link(1, 0, 1);
    system.LoadDatabase(story.database);
    std::string longName;
    // Each round adds one character of three bytes, which makes the name ten characters longer
    // than the limit.
    for (std::size_t i = 0; i < DialogueTextFormatter::MAX_VARIABLE_CHARACTERS + 10; ++i) longName += "\xE4\xBD\xA0";
    system.Lua().Variables().SetVariable("Nick", LuaValue(longName));
    std::string shown = DialogueTextFormatter::ReplaceVariableTags("[var=Nick]!", system.Lua().Variables());
    // The limit counts characters and not bytes: the kept part is three times the limit in bytes
    // and ends on a whole character. The "!" behind the tag is not part of the variable and must
    // survive the cut.
    EXPECT_EQ(shown, longName.substr(0, DialogueTextFormatter::MAX_VARIABLE_CHARACTERS * 3) + "!");
}

// The link leads to the start entry of the second conversation. As a response it has neither menu
// text nor dialogue text, so a menu could only offer a blank button. It is taken without a menu
// even though menus are forced by default.
TEST_F(Flow, ALoneResponseWithNothingToShowIsTakenAtOnce) {
    story.AddConversation(1, "One");
    story.AddConversation(2, "Two");
    story.At(2, 0).SetActorID(1); // the player's start entry, no text
    story.Entry(1, 1, 2, "in one");
    story.Entry(2, 1, 2, "in two");
    story.Link(1, 0, 1);
    story.Link(1, 1, 0, ConditionPriority::Normal, 2);
    story.Link(2, 0, 1);
    EXPECT_EQ(Play("One"), "1. Mia: in one\n2. Mia: in two\n-- end\n");
}

// The instruction limit ends the script, and this is treated like any other script error: one log
// entry that names its source, and the line is still shown.
TEST_F(Flow, ARunawayScriptIsStoppedAndTheFlowGoesOn) {
    story.AddConversation(1, "Loop");
    story.Entry(1, 1, 2, "still here").script = "while true do end";
    story.Link(1, 0, 1);
    EXPECT_EQ(Play("Loop"), "1. Mia: still here\n-- end\n");
    std::vector<std::string> errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("conversation 1, entry 1"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("instructions"), std::string::npos) << errors[0];
}

// Each block keeps its Connection in its own scope, so the handler is gone before the next block
// plays the same story again.
TEST_F(Flow, HandlersMayStopTheConversationOrStartAnother) {
    story.AddConversation(1, "One");
    story.AddConversation(2, "Two");
    story.Entry(1, 1, 2, "one a");
    story.Entry(1, 2, 2, "one b");
    story.Entry(2, 1, 2, "two");
    story.Link(1, 0, 1);
    story.Link(1, 1, 2);
    story.Link(2, 0, 1);

    // Stopping from the line event: the line never shows, no further line comes.
    {
        engine::Connection stop = system.OnConversationLine().Subscribe([this](Subtitle&) { system.StopConversation(); });
        EXPECT_EQ(Play("One"), "-- end\n");
        const std::vector<std::string> expected = {"start One", "execute 0", "execute 1", "line 1", "line end 1",
                                                   "end One"};
        EXPECT_EQ(events, expected);
    }
    // Starting another conversation from a line event ends the first one.
    {
        bool started = false;
        engine::Connection swap = system.OnConversationLine().Subscribe([&](Subtitle& line) {
            // Only the first line of "One" may start the swap. The lines of "Two" reach this
            // handler too and must pass through it untouched.
            if (line.ConversationID() == 1 && !started) {
                started = true;
                system.StartConversation("Two");
            }
        });
        // The first "-- end" belongs to "One", whose line is not shown. The numbering starts again
        // at 1 for "Two".
        EXPECT_EQ(Play("One"), "-- end\n1. Mia: two\n-- end\n");
        EXPECT_FALSE(system.IsConversationActive());
    }
    // Chaining from the end event.
    {
        engine::Connection chain = system.OnConversationEnd().Subscribe([this](const Conversation& c) {
            // Without the title check the end of "Two" would start "Two" again, and so on without
            // end.
            if (c.Title() == "One") system.StartConversation("Two");
        });
        EXPECT_EQ(Play("One"), "1. Mia: one a\n2. Mia: one b\n-- end\n1. Mia: two\n-- end\n");
        system.Update(0.1f); // the ended controller goes away here
        EXPECT_FALSE(system.IsConversationActive());
    }
}

// Entries 1 and 2 are lone player responses with nothing to show, so each is taken at once and
// leads to the other. No line or menu would ever hand control back, so the system has to end the
// conversation itself, and it reports this as one error.
TEST_F(Flow, EntriesThatShowNothingAndLoopAreStopped) {
    story.AddConversation(1, "Spin");
    story.Entry(1, 1, 1, "");
    story.Entry(1, 2, 1, "");
    story.Link(1, 0, 1);
    story.Link(1, 1, 2);
    story.Link(1, 2, 1);
    EXPECT_EQ(Play("Spin"), "-- end\n");
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_FALSE(system.IsConversationActive());
}

// No group links back here, so a check for circles alone would not help. What grows is the number
// of paths, because every level doubles it.
TEST_F(Flow, GroupsThatFanOutAndJoinAgainDoNotExplode) {
    story.AddConversation(1, "Fan");
    // 40 levels of two groups each, every group linking to both of the next level.
    const int levels = 40;
    for (int level = 0; level < levels; ++level) {
        for (int side = 0; side < 2; ++side) story.Entry(1, 1 + level * 2 + side, 2, "").isGroup = true;
    }
    story.Entry(1, 1 + levels * 2, 2, "bottom");
    story.Link(1, 0, 1);
    story.Link(1, 0, 2);
    for (int level = 0; level < levels; ++level) {
        for (int side = 0; side < 2; ++side) {
            // Level 0 has entries 1 and 2, level 1 has 3 and 4, and level 39 has 79 and 80. Entry
            // 1 therefore links to 3 and 4, and the last two groups both link to the bottom entry,
            // 81.
            int from = 1 + level * 2 + side;
            if (level + 1 < levels) {
                story.Link(1, from, 1 + (level + 1) * 2);
                story.Link(1, from, 2 + (level + 1) * 2);
            } else {
                story.Link(1, from, 1 + levels * 2);
            }
        }
    }
    // Two to the 40th paths: the walk stops after its budget, keeping what it found.
    EXPECT_EQ(Play("Fan"), "1. Mia: bottom\n-- end\n");
    EXPECT_FALSE(log.Texts(LogLevel::Warning).empty());
}

namespace {

// A conversation left at entry 2 and resumed there: that line shows again without its
// script or execute event running twice, and the flow goes on from it.
TEST_F(Flow, AResumedConversationShowsItsEntryAgainWithoutRunningItTwice) {
    story.AddVariable(1, "Gold", "0", FieldType::Number);
    story.AddConversation(1, "Shop");
    story.Entry(1, 1, 2, "Welcome.");
    story.Entry(1, 2, 2, "A coin for you.").script = "Variable['Gold'] = Variable['Gold'] + 1";
    story.Entry(1, 3, 2, "Bye.");
    story.Link(1, 0, 1);
    story.Link(1, 1, 2);
    story.Link(1, 2, 3);
    // Play would begin at the start entry, so its steps are done by hand here, with a resume in
    // place of the start.
    system.LoadDatabase(story.database);
    // This is the state the first visit would have left: the coin is already given. Running the
    // script again would make it 2.
    system.Lua().Variables().SetVariable("Gold", LuaValue(1.0));
    transcript.str("");
    events.clear();
    // Entry 2 is shown as line number 1, and the start event is raised for a resume as well. Only
    // the resumed entry is spared from executing; entry 3 after it runs as usual.
    ASSERT_TRUE(system.ResumeConversation("Shop", 2));
    EXPECT_EQ(transcript.str(), "1. Mia: A coin for you.\n2. Mia: Bye.\n-- end\n");
    EXPECT_EQ(system.Lua().Variables().GetVariable("Gold").AsInt(), 1) << "the coin was given when the line first showed";
    EXPECT_EQ(events.front(), "start Shop");
    EXPECT_EQ(std::count(events.begin(), events.end(), "execute 2"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "execute 3"), 1);

    EXPECT_FALSE(system.ResumeConversation("Shop", 9)) << "an entry the conversation lacks";
    EXPECT_FALSE(system.ResumeConversation("Nowhere", 1));
    // Each refused resume leaves one warning, and the successful one leaves none.
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 2u);
}

} // namespace
