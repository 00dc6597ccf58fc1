#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordTestFolder.h"
#include "records/DialogueDatabaseRecordAsset.h"

namespace {

// A stand-in for the dialogue runtime: holds the current saved-state text and records
// every text applied to it.
struct FakeRuntime {
    std::string current;
    std::vector<std::string> applied;

    DialogueSavedState Connection() {
        return {[this] { return current; }, [this](const std::string& text) { applied.push_back(text); }};
    }
};

struct DialogueDatabaseRecordTest : RecordTestFolder {
    FakeRuntime runtime;
    DialogueDatabaseRecordAsset asset;

    void SetUp() override {
        RecordTestFolder::SetUp();
        asset.SetDialogueRuntime(runtime.Connection());
    }
};

TEST_F(DialogueDatabaseRecordTest, WithoutAFileTheAuthoredTextGoesToTheRuntime) {
    asset.DialogueDatabaseRecord().SetDatabaseData("authored");
    asset.Load();
    EXPECT_EQ(runtime.applied, std::vector<std::string> {"authored"});
    EXPECT_FALSE(engine::Files::Exists(File("dialogueDatabaseRecord.dat")));
}

TEST_F(DialogueDatabaseRecordTest, ATextWithQuotesAndLineBreaksSurvivesASaveAndALoad) {
    const std::string state = "Variable={[\"Alert\"]=\"\", [\"x\"]=3}\r\nActor[\"Ann\"].Met=true\n\t\\ end \xE4\xBD\xA0";
    runtime.current = state;
    asset.Save();
    EXPECT_EQ(asset.DialogueDatabaseRecord().DatabaseData(), state);

    FakeRuntime later;
    DialogueDatabaseRecordAsset nextRun;
    nextRun.SetDialogueRuntime(later.Connection());
    nextRun.Load();
    EXPECT_EQ(later.applied, std::vector<std::string> {state});
}

TEST_F(DialogueDatabaseRecordTest, ResetEmptiesTheTextDeletesTheFileAndLeavesTheRuntimeAlone) {
    runtime.current = "state";
    asset.Save();
    ASSERT_TRUE(engine::Files::Exists(File("dialogueDatabaseRecord.dat")));
    asset.Reset();
    EXPECT_TRUE(runtime.applied.empty());
    EXPECT_EQ(asset.DialogueDatabaseRecord().DatabaseData(), "");
    EXPECT_FALSE(engine::Files::Exists(File("dialogueDatabaseRecord.dat")));
    asset.Load(); // the next story scene start
    EXPECT_EQ(runtime.applied, std::vector<std::string> {""});
}

TEST_F(DialogueDatabaseRecordTest, WithoutARuntimeTheRecordKeepsItsText) {
    DialogueDatabaseRecordAsset unconnected;
    unconnected.DialogueDatabaseRecord().SetDatabaseData("kept");
    unconnected.Save();
    EXPECT_EQ(Text("dialogueDatabaseRecord.dat"), R"({"databaseData":"kept"})");
    unconnected.Load();
    EXPECT_EQ(unconnected.DialogueDatabaseRecord().DatabaseData(), "kept");
}

} // namespace

#include "dialogue/DialogueManager.h"

namespace {

TEST_F(DialogueDatabaseRecordTest, TheGameRuntimeConnectionSavesAndRestoresItsVariables) {
    dialogue::VariableStore& variables = dialogue::DialogueManager::Lua().Variables();
    DialogueDatabaseRecordAsset connected;
    connected.SetDialogueRuntime(DialogueSavedState::FromDialogueManager());
    variables.SetVariable("Met_Ann", dialogue::LuaValue(true));
    connected.Save();
    EXPECT_EQ(connected.DialogueDatabaseRecord().DatabaseData(), dialogue::DialogueManager::GetSaveData());

    variables.SetVariable("Met_Ann", dialogue::LuaValue(false));
    connected.Load();
    const dialogue::LuaValue* met = variables.FindVariable("Met_Ann");
    ASSERT_NE(met, nullptr);
    EXPECT_EQ(*met, dialogue::LuaValue(true));
    dialogue::DialogueManager::Instance().ResetToAuthoredState();
}

} // namespace
