/*
 * Checks when sequence commands start, finish and stop, first on a Sequencer alone and then
 * through whole conversations. Small test commands write what they did into one shared list, which
 * the fixtures that use it clear before each test. Time moves only when a test calls Update or
 * runs frames, so the start times can be checked exactly. The conversation tests put their words
 * into the global registry and must take them out again, since it outlives the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/DialogueSystem.h"
#include "dialogue/DialogueSystemController.h"
#include "dialogue/StoryBuilder.h"
#include "dialogue/sequencer/DialogueDebug.h"
#include "dialogue/sequencer/Sequencer.h"
#include "dialogue/sequencer/SequencerCommandRegistry.h"
#include "dialogue/ui/TextDialogueUI.h"
#include "engine/core/CoreTestWorld.h"
#include "engine/core/GameObject.h"
#include "support/LogCapture.h"

using namespace dialogue;
using engine::LogLevel;

namespace {

// Commands are created by registry factories, so tests hold no pointer to them and read their
// effects here instead. The order of the entries is the order in which things happened.
std::vector<std::string> recorded;

// Rec(x): records "x" (or "x@stopped" when it starts because its line was cut short).
struct RecordCommand : SequencerCommand {
    void Start() override {
        // The entry is the first parameter alone, or "?" without one, whatever made the command
        // start.
        recorded.push_back(GetParameter(0, "?"));
        Finish();
    }
};

// Hold(): runs until stopped and records that it was.
struct HoldCommand : SequencerCommand {
    // Finish is not called, so the command counts as running until the sequence is stopped.
    void Start() override {}
    void OnStopped() override { recorded.push_back("hold stopped"); }
};

// Who(): records the speaker object's name.
struct WhoCommand : SequencerCommand {
    void Start() override {
        recorded.push_back(Speaker() ? Speaker()->Name() : "no speaker");
        Finish();
    }
};

SequencerCommandRegistry& TestRegistry() {
    // Built once on first use and static, so it outlives the sequencers that are given a reference
    // to it. It is separate from the global registry, so these words need no clean-up.
    static SequencerCommandRegistry registry = [] {
        SequencerCommandRegistry r;
        r.Register<RecordCommand>("Rec");
        r.Register<HoldCommand>("Hold");
        r.Register<WhoCommand>("Who");
        return r;
    }();
    return registry;
}

struct SequencerFixture : ::testing::Test {
    Sequencer sequencer{TestRegistry()};
    testing_support::LogCapture log;
    void SetUp() override { recorded.clear(); }
    // The debug level is shared by the whole process; without this, a test that lowers it would
    // silence warnings in the tests after it.
    void TearDown() override { DialogueDebug::SetLevel(DebugLevel::Warnings); }
};

} // namespace

TEST_F(SequencerFixture, CommandsStartAtTheirTimesInWrittenOrder) {
    SequenceHandle handle = sequencer.Play("Rec(late)@1; Rec(a); Rec(mid)@0.5; Rec(b)");
    // Commands without a time start inside Play, before any Update, and keep their written order.
    EXPECT_EQ(recorded, (std::vector<std::string>{"a", "b"}));
    sequencer.Update(0.4f);
    EXPECT_EQ(recorded.size(), 2u);
    // 0.4 + 0.1 reaches the 0.5 s of "mid"; the five steps after it reach the 1 s of "late".
    sequencer.Update(0.1f);
    EXPECT_EQ(recorded.back(), "mid");
    EXPECT_TRUE(sequencer.IsPlaying(handle));
    for (int i = 0; i < 5; ++i) sequencer.Update(0.1f);
    EXPECT_EQ(recorded, (std::vector<std::string>{"a", "b", "mid", "late"}));
    EXPECT_FALSE(sequencer.IsPlaying(handle));
}

TEST_F(SequencerFixture, StoppingRunsOnlyRequiredCommandsThatHaveNotStarted) {
    SequenceHandle handle = sequencer.Play("Hold(); required Rec(must)@5; Rec(may)@5; required Rec(done)@0");
    EXPECT_EQ(recorded, (std::vector<std::string>{"done"}));
    sequencer.Update(1.0f);
    sequencer.Stop(handle);
    // At 1 s neither "must" nor "may" is due. Stopping starts the required one and drops the
    // other, does not repeat "done", and stops the running Hold() last.
    EXPECT_EQ(recorded, (std::vector<std::string>{"done", "must", "hold stopped"}));
    EXPECT_FALSE(sequencer.IsPlaying(handle));
    sequencer.Update(10.0f);
    EXPECT_EQ(recorded.size(), 3u);
}

TEST_F(SequencerFixture, UnknownWordsWarnWhenTheirTimeComesAndTheDebugLevelGatesIt) {
    sequencer.Play("Nope(1)@1; Rec(a)");
    // The word is looked up when the command is due at 1 s, not when the sequence is parsed.
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
    sequencer.Update(1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Parlance: Sequencer: unknown command word 'Nope' in \"Nope(1)@1\""));

    // The warning captured above has to go, or the check for no warnings would find it again.
    log.lines.clear();
    DialogueDebug::SetLevel(DebugLevel::Errors);
    sequencer.Play("Nope(2); Broken(");
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

namespace {
struct ReaderCase {
    const char* sequence;
    int asInt;
    float asFloat;
    bool asBool;
    std::string asText;
};
} // namespace

TEST(SequencerCommandParameters, ReadersFallBackToTheirDefaults) {
    // The defaults are 7, 1.5, true and "dflt". Whole numbers are cut toward zero, so 2.7 gives 2
    // and -0.5 gives 0. 99999999999 does not fit an int and falls back to 7, yet reads as the
    // float 1e11.
    const ReaderCase cases[] = {
        {"P(2)", 2, 2.0f, true, "2"},
        {"P(2.7)", 2, 2.7f, true, "2.7"},
        {"P(-0.5)", 0, -0.5f, true, "-0.5"},
        {"P(0)", 0, 0.0f, false, "0"},
        {"P(TRUE)", 7, 1.5f, true, "TRUE"},
        {"P(false)", 7, 1.5f, false, "false"},
        {"P(x)", 7, 1.5f, true, "x"},
        {"P()", 7, 1.5f, true, "dflt"},
        {"P(99999999999)", 7, 1e11f, true, "99999999999"},
    };
    for (const ReaderCase& c : cases) {
        ParsedSequence parsed = SequenceParser::Parse(c.sequence);
        ASSERT_EQ(parsed.commands.size(), 1u);
        SequencerCommandRegistry registry;
        Sequencer sequencer(registry);
        // The readers are asked from inside the running command.
        struct Reader : SequencerCommand {
            // A local class cannot use the variables of the function around it, so the factory
            // below hands the row over by pointer.
            const ReaderCase* c = nullptr;
            void Start() override {
                EXPECT_EQ(GetParameterAsInt(0, 7), c->asInt) << c->sequence;
                EXPECT_FLOAT_EQ(GetParameterAsFloat(0, 1.5f), c->asFloat) << c->sequence;
                EXPECT_EQ(GetParameterAsBool(0, true), c->asBool) << c->sequence;
                EXPECT_EQ(GetParameter(0, "dflt"), c->asText) << c->sequence;
                // P has at most one parameter, so index 3 is past the end and gives the default.
                EXPECT_EQ(GetParameter(3, "none"), "none");
                Finish();
            }
        };
        // Capturing the row by reference works because Play starts the command at once, while the
        // row is still in scope.
        registry.Register("P", [&c] {
            auto reader = std::make_unique<Reader>();
            reader->c = &c;
            return reader;
        });
        sequencer.Play(parsed);
    }
}

namespace {

// A conversation on the text panel that does not continue by itself, with the test words.
struct LineTiming : ::testing::Test {
    StoryBuilder story;
    DialogueSystem system;
    std::ostringstream transcript;
    // Declared after system and transcript because it is built from both; members are constructed
    // in this order.
    TextDialogueUI panel{system, transcript};

    void SetUp() override {
        recorded.clear();
        panel.autoContinue = false;
        // The dialogue system is given no registry here, so the test words go into the global one,
        // where its sequences find them.
        SequencerCommandRegistry::Global().Register<RecordCommand>("Rec");
        SequencerCommandRegistry::Global().Register<WhoCommand>("Who");
        system.SetDialogueUI(&panel);
    }
    void TearDown() override {
        SequencerCommandRegistry::Global().Unregister("Rec");
        SequencerCommandRegistry::Global().Unregister("Who");
    }
    // Builds a conversation whose start entry 0 leads to one line by actor 2. Nothing follows that
    // line, so continuing from it ends the conversation.
    void OneLine(const std::string& text, const std::string& sequence) {
        story.AddConversation(1, "C");
        story.Entry(1, 1, 2, text).SetSequence(sequence);
        story.Link(1, 0, 1);
        system.LoadDatabase(story.database);
    }
    // Seconds of 0.1 s steps until the conversation ends (at most 20 s).
    double SecondsUntilEnd() {
        double seconds = 0;
        // The 20 s limit keeps a conversation that never ends from looping forever; the test then
        // fails on the returned time.
        while (system.IsConversationActive() && seconds < 20) {
            system.Update(0.1f);
            seconds += 0.1;
        }
        return seconds;
    }
};

} // namespace

TEST_F(LineTiming, EndTimeComesFromTheTextLengthWithAMinimum) {
    system.GetSettings().subtitleTiming = {.charactersPerSecond = 10.0f, .minimumSeconds = 2.0f};
    OneLine(std::string(40, 'x'), "Continue()@{{end}}");
    system.StartConversation("C");
    // 40 characters at 10 per second give 4 s. The tolerance is half a step, so the end must come
    // on exactly the 40th step.
    EXPECT_NEAR(SecondsUntilEnd(), 4.0, 0.05);

    StoryBuilder shortStory;
    // A fresh builder drops the first conversation, so OneLine can add id 1 again. "Hi" would need
    // 0.2 s, so the minimum of 2 s applies.
    story = shortStory;
    OneLine("Hi", "Continue()@{{end}}");
    system.StartConversation("C");
    EXPECT_NEAR(SecondsUntilEnd(), 2.0, 0.05);
}

TEST_F(LineTiming, ALineCutShortRunsItsRequiredCommandsAtOnce) {
    OneLine("Hello", "Rec(start);required Rec(stop)@2;Rec(never)@3");
    system.StartConversation("C");
    system.Update(1.0f);
    EXPECT_EQ(recorded, (std::vector<std::string>{"start"}));
    // At 1 s the required command, due at 2 s, has not started. Continuing runs it at once and
    // drops the plain one due at 3 s.
    system.Continue();
    EXPECT_EQ(recorded, (std::vector<std::string>{"start", "stop"}));
    EXPECT_FALSE(system.IsConversationActive());
}

TEST_F(LineTiming, CommandsSeeTheObjectBoundToTheSpeakingActor) {
    OneLine("Hello", "Who()");
    system.StartConversation("C");
    system.Continue();
    auto mia = std::make_unique<engine::GameObject>("Mia object", nullptr);
    system.RegisterActorObject(2, mia.get());
    system.StartConversation("C");
    system.Continue();
    // The actor stays registered while its object is destroyed; the next run must report no
    // speaker rather than reach the dead object.
    mia.reset();
    system.StartConversation("C");
    system.Continue();
    EXPECT_EQ(recorded, (std::vector<std::string>{"no speaker", "Mia object", "no speaker"}));
}

TEST_F(LineTiming, ConversationObjectsStandInForUnboundActors) {
    OneLine("Hello", "Who()");
    auto conversant = std::make_unique<engine::GameObject>("Conversant object", nullptr);
    // No object is registered for actor 2, so the one passed for the conversant becomes the
    // speaker.
    system.StartConversation("C", nullptr, conversant.get()); // Mia (2) is the conversant
    system.Continue();
    EXPECT_EQ(recorded, (std::vector<std::string>{"Conversant object"}));
}

// Adds nothing to the base fixture but gives these tests a suite name of their own; the scene and
// the frame helpers are inherited.
struct ControllerWorld : CoreTestWorld {};

TEST_F(ControllerWorld, TheControllerStepsSequencesWithTheFrames) {
    DialogueSystem system;
    StoryBuilder story;
    story.AddConversation(1, "C");
    story.Entry(1, 1, 2, "Hello").SetSequence("Continue()@2");
    story.Link(1, 0, 1);
    system.LoadDatabase(story.database);
    scene->CreateGameObject("Dialogue Manager")->AddComponent<DialogueSystemController>(system);
    system.StartConversation("C");
    // The test never calls system.Update, so time reaches the sequence through the controller
    // component. 19 frames make 1.9 s, short of the 2 s; two more make 2.1 s and leave a frame to
    // spare for rounding.
    Frames(19, 0.1f);
    EXPECT_TRUE(system.IsConversationActive());
    Frames(2, 0.1f);
    EXPECT_FALSE(system.IsConversationActive());
}

TEST_F(LineTiming, EndTagInsideParametersIsTheEndTime) {
    system.GetSettings().subtitleTiming = {.charactersPerSecond = 10.0f, .minimumSeconds = 0.0f};
    OneLine(std::string(25, 'x'), "Rec({{end}});Delay({{end}});Continue()@{{end}}");
    system.StartConversation("C");
    // 25 characters at 10 per second give 2.5, and the minimum of 0 does not raise it. The tag is
    // replaced before the command starts, so Rec sees the number as text.
    EXPECT_EQ(recorded, (std::vector<std::string>{"2.5"}));
}

TEST_F(LineTiming, EntriesThatShowNoLineStillPlayTheirSequenceAndTheFlowWaitsForIt) {
    story.AddConversation(1, "C");
    // Entry 0 shows no line, but its Delay(1) holds the conversation back: entry 1 starts after
    // the second half-second step, not the first.
    story.At(1, 0).SetSequence("Rec(start);Delay(1)");
    story.Entry(1, 1, 2, "Hello").SetSequence("Rec(line)");
    story.Link(1, 0, 1);
    system.LoadDatabase(story.database);
    system.StartConversation("C");
    EXPECT_EQ(recorded, (std::vector<std::string>{"start"}));
    system.Update(0.5f);
    EXPECT_EQ(recorded.size(), 1u);
    system.Update(0.5f);
    EXPECT_EQ(recorded, (std::vector<std::string>{"start", "line"}));
    EXPECT_EQ(transcript.str(), "1. Mia: Hello\n");
}

TEST_F(LineTiming, AContinueInASilentSequenceDoesNotSkipTheNextLine) {
    story.AddConversation(1, "C");
    story.At(1, 0).SetSequence("Continue()");
    story.Entry(1, 1, 2, "Hello");
    story.Entry(1, 2, 1, "").SetSequence("Rec(chosen)");
    story.Link(1, 0, 1);
    story.Link(1, 1, 2);
    system.LoadDatabase(story.database);
    panel.QueueChoices({1});
    system.StartConversation("C");
    // Must be an ASSERT, because the next line follows the pointer to the current conversation
    // state.
    ASSERT_TRUE(system.IsConversationActive());
    // The Continue() of entry 0 ends just that silent step. Had it carried over, "Hello" would
    // have been passed already and entry 1 would not be current.
    EXPECT_EQ(system.CurrentConversationState()->Entry()->id, 1);
    // Leaves "Hello"; the choice queued before the start then picks entry 2, whose sequence plays
    // although it has no text.
    system.Continue();
    EXPECT_EQ(recorded, (std::vector<std::string>{"chosen"}));
    EXPECT_FALSE(system.IsConversationActive());
}

namespace {
// Stands for the game's character component on the speaker's object.
struct TalkingFigure : engine::Component {
    bool talking = false;
};
// Talk(on): what the game's CharacterTalk does with the speaker object.
struct TalkCommand : SequencerCommand {
    void Start() override {
        TalkingFigure* figure = Speaker() ? Speaker()->GetComponent<TalkingFigure>() : nullptr;
        // Without a speaker or the component nothing changes, but the command still finishes, so
        // the sequence does not hang on it.
        if (figure) figure->talking = GetParameterAsBool(0, false);
        Finish();
    }
};
} // namespace

TEST_F(ControllerWorld, CommandsReachComponentsOnTheSpeakersObject) {
    SequencerCommandRegistry::Global().Register<TalkCommand>("Talk");
    DialogueSystem system;
    StoryBuilder story;
    story.AddConversation(1, "C");
    story.Entry(1, 1, 2, "Hello").SetSequence("Talk(true);required Talk(false)@2");
    story.Link(1, 0, 1);
    system.LoadDatabase(story.database);
    engine::GameObject* mia = scene->CreateGameObject("Character_Mia");
    TalkingFigure* figure = mia->AddComponent<TalkingFigure>();
    system.RegisterActorObject(2, mia);
    scene->CreateGameObject("Dialogue Manager")->AddComponent<DialogueSystemController>(system);
    system.StartConversation("C");
    // Talk(true) has no start time, so it has already run when StartConversation returns.
    EXPECT_TRUE(figure->talking);
    Frame(0.5f);
    system.Continue(); // cut short: the required Talk(false) runs now
    EXPECT_FALSE(figure->talking);
    // This fixture has no clean-up for the global registry, so the test removes its own word.
    SequencerCommandRegistry::Global().Unregister("Talk");
}
