/*
 * Checks that dialogue state written by GetSaveData can be read back with ApplySaveData, and what
 * partial, malformed or wrongly shaped text does. The fixture loads a small story; the tests
 * change its state through Lua scripts or a played conversation, save or apply text, then read the
 * result through the variable store, Lua expressions and entry statuses. The database has to be
 * loaded before applying, because values the text leaves out come from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialogue/DialogueSystem.h"
#include "dialogue/StoryBuilder.h"
#include "support/LogCapture.h"

using namespace dialogue;
using engine::LogLevel;

namespace {

// A story with three variables, an actor with a display name and one played conversation.
struct SavedStateFixture : ::testing::Test {
    StoryBuilder story;
    DialogueSystem system;
    testing_support::LogCapture log;

    void SetUp() override {
        story.AddVariable(1, "Met", "false", FieldType::Boolean);
        story.AddVariable(2, "Gold", "10", FieldType::Number);
        story.AddVariable(3, "Nick", "Mimi", FieldType::Text);
        // Index 1 in the actor list is Mia, whose id is 2: Lua reaches her as Actor["Mia"], saved
        // text as id 2.
        story.database.actors[1].SetField("Display Name", "Mia Lee");
        story.AddConversation(1, "C");
        story.Entry(1, 1, 2, "Hi");
        story.Entry(1, 2, 1, "").SetMenuText("A");
        story.Entry(1, 3, 1, "").SetMenuText("B");
        story.Link(1, 0, 1);
        story.Link(1, 1, 2);
        story.Link(1, 1, 3);
        system.LoadDatabase(story.database);
    }

    void Run(const std::string& script) { ASSERT_TRUE(system.Lua().RunScript(script)); }
    LuaValue Var(const std::string& name) { return system.Lua().Variables().GetVariable(name); }
    // A failed evaluation becomes the text "<failed>", so it cannot pass for the empty LuaValue()
    // expected of a skipped field.
    LuaValue Eval(const std::string& expression) { return system.Lua().Evaluate(expression).value_or("<failed>"); }
};

} // namespace

TEST_F(SavedStateFixture, RoundTripKeepsValuesActorFieldsAndSeenEntries) {
    Run(R"(Variable["Met"] = true
           Variable["Gold"] = 12.5
           Variable["Nick"] = 'say "hi"\nand\r\nbye \\ \0 end'
           Variable["Created"] = "new"
           Variable["Cleared"] = nil
           Actor["Mia"]["Display Name"] = "Mia \"M\" Lee\n2nd line")");
    system.StartConversation("C");
    system.Continue();
    ASSERT_TRUE(system.ChooseResponse(1));
    std::string saved = system.GetSaveData();

    DialogueSystem other;
    other.LoadDatabase(story.database);
    ASSERT_TRUE(other.ApplySaveData(saved));
    // Saving again must give identical text, which also covers saved parts that the checks below
    // do not name.
    EXPECT_EQ(other.GetSaveData(), saved);
    const VariableStore& values = other.Lua().Variables();
    EXPECT_EQ(values.GetVariable("Met"), LuaValue(true));
    EXPECT_EQ(values.GetVariable("Gold"), LuaValue(12.5));
    // The length 25 is given because the 21st character is a zero, where a plain literal would be
    // cut off.
    EXPECT_EQ(values.GetVariable("Nick"), LuaValue(std::string("say \"hi\"\nand\r\nbye \\ \0 end", 25)));
    EXPECT_EQ(values.GetVariable("Created"), LuaValue("new"));
    EXPECT_EQ(*values.FindActorField("Mia", "Display Name"), LuaValue("Mia \"M\" Lee\n2nd line"));
    EXPECT_EQ(other.EntryStatuses().Get(1, 1), EntryStatusStore::Status::WasDisplayed);
    // The chosen reply and the other one both end as WasOffered; they have menu text but no line
    // of their own.
    EXPECT_EQ(other.EntryStatuses().Get(1, 2), EntryStatusStore::Status::WasOffered);
    EXPECT_EQ(other.EntryStatuses().Get(1, 3), EntryStatusStore::Status::WasOffered);
    EXPECT_EQ(other.MasterDatabase(), story.database) << "applying keeps the loaded database as it is";
}

TEST_F(SavedStateFixture, TheSavedTextSurvivesBeingStoredAsAJsonString) {
    Run(R"(Variable["Nick"] = 'a "quoted"' .. "\n" .. 'line')");
    std::string saved = system.GetSaveData();
    // In this raw literal the backslashes are real characters, so the match proves that quotes and
    // the line break are escaped in the saved text.
    EXPECT_NE(saved.find(R"("Nick":"a \"quoted\"\nline")"), std::string::npos) << saved;
}

TEST_F(SavedStateFixture, ApplyingStartsFromTheAuthoredValues) {
    Run(R"(Variable["Gold"] = 99 Variable["Extra"] = 1)");
    // Gold is absent from this text, so it falls from 99 back to the authored 10 instead of
    // keeping the current value.
    ASSERT_TRUE(system.ApplySaveData(R"({"version":1,"variables":{"Met":true}})"));
    EXPECT_EQ(Var("Met"), LuaValue(true));
    EXPECT_EQ(Var("Gold"), LuaValue(10));
    EXPECT_EQ(system.Lua().Variables().FindVariable("Extra"), nullptr);
    EXPECT_EQ(Eval("Actor['Mia']['Display Name']"), LuaValue("Mia Lee"));
}

TEST_F(SavedStateFixture, EmptyTextResetsAndUnreadableTextChangesNothing) {
    Run(R"(Variable["Gold"] = 99)");
    std::string deep = R"({"variables":)";
    for (int i = 0; i < 200000; ++i) deep += R"({"Gold":)";
    // One outer brace plus 200000 nested ones need 200001 closing braces; the text is balanced, so
    // its depth alone gets it refused.
    deep += "1" + std::string(200001, '}');
    // "[1,2]" and "\"text\"" are valid JSON but not objects, and they are refused like the broken
    // texts.
    const std::string unreadable[] = {"{", "not json", "[1,2]", "\"text\"", "{\"variables\":", deep};
    for (const std::string& text : unreadable) {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_FALSE(system.ApplySaveData(text));
        EXPECT_EQ(Var("Gold"), LuaValue(99));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Parlance: the saved dialogue state cannot be read (not valid JSON); the current state is kept"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Parlance: the saved dialogue state cannot be read (the text is nested deeper than 512 levels); the current state is kept"));
    std::string problem;
    EXPECT_FALSE(system.ApplySaveData("{", true, &problem));
    EXPECT_EQ(problem, "the saved dialogue state cannot be read: not valid JSON");
    EXPECT_TRUE(system.ApplySaveData(""));
    EXPECT_EQ(Var("Gold"), LuaValue(10));
}

TEST_F(SavedStateFixture, ValuesOfTheWrongKindAreSkipped) {
    // Good values (Met, Age, displayed entry 1) sit beside five odd ones: a list for Gold, actor
    // id 77, an object for Mood, "x" among the entry ids and a bare 5 among the entries. The call
    // still succeeds.
    ASSERT_TRUE(system.ApplySaveData(
        R"({"variables":{"Gold":[1],"Met":true},"actors":[{"id":77,"fields":{"x":1}},{"id":2,"fields":{"Mood":{"a":1},"Age":30}}],"entries":[{"conversation":1,"displayed":[1,"x"]},5]})"));
    EXPECT_EQ(Var("Gold"), LuaValue(10));
    EXPECT_EQ(Var("Met"), LuaValue(true));
    EXPECT_EQ(Eval("Actor['Mia']['Age']"), LuaValue(30));
    EXPECT_EQ(Eval("Actor['Mia']['Mood']"), LuaValue());
    EXPECT_EQ(system.EntryStatuses().Get(1, 1), EntryStatusStore::Status::WasDisplayed);
    EXPECT_GE(log.Texts(LogLevel::Warning).size(), 4u);
}
