/*
 * Checks how the dialogue state travels between a runtime, the record asset and its file. Save
 * pulls the current text from the connected runtime into the record and writes the file; Load
 * reads the file, if there is one, and pushes the text back to the runtime. The early tests use a
 * fake runtime that logs what it receives, and the later ones use the game's real dialogue
 * manager. That manager is shared by the whole process, so those tests put it back to its authored
 * state at the end.
 */
#include <gtest/gtest.h>

#include <optional>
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

    // Both functions capture this object by pointer, so it has to outlive any asset connected to
    // it. Applying a text does not change `current`, which lets a test tell what was pushed from
    // what would be saved.
    DialogueSavedState Connection() {
        return {[this] { return current; },
                [this](const std::string& text) -> std::optional<std::string> {
                    applied.push_back(text);
                    // An empty optional means the runtime has no complaint about the text.
                    return std::nullopt;
                }};
    }
};

struct DialogueDatabaseRecordTest : RecordTestFolder {
    // Declared before the asset so that it is destroyed after it, since the asset holds functions
    // that point here.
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
    // Loading alone must not create a file.
    EXPECT_FALSE(engine::Files::Exists(File("dialogueDatabaseRecord.dat")));
}

TEST_F(DialogueDatabaseRecordTest, ATextWithQuotesAndLineBreaksSurvivesASaveAndALoad) {
    // Mixes quotes, both kinds of line break, a tab, a backslash and a three-byte UTF-8 character,
    // which test the escaping inside the JSON string.
    const std::string state = "Variable={[\"Alert\"]=\"\", [\"x\"]=3}\r\nActor[\"Ann\"].Met=true\n\t\\ end \xE4\xBD\xA0";
    runtime.current = state;
    asset.Save();
    EXPECT_EQ(asset.DialogueDatabaseRecord().DatabaseData(), state);

    FakeRuntime later;
    // A second asset with its own runtime, so the text can only have come through the file and not
    // from memory.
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
    // Reset does not push anything. The runtime keeps its state until the Load below hands it the
    // empty text, exactly once.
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
    // With no runtime to ask, Save writes the text the record already holds instead of clearing
    // it.
    EXPECT_EQ(Text("dialogueDatabaseRecord.dat"), R"({"databaseData":"kept"})");
    unconnected.Load();
    EXPECT_EQ(unconnected.DialogueDatabaseRecord().DatabaseData(), "kept");
}

} // namespace

#include "dialogue/DialogueManager.h"
#include "engine/storage/Json.h"
#include "support/LogCapture.h"

namespace {

TEST_F(DialogueDatabaseRecordTest, TheGameRuntimeConnectionSavesAndRestoresItsVariables) {
    dialogue::VariableStore& variables = dialogue::DialogueManager::Lua().Variables();
    DialogueDatabaseRecordAsset connected;
    connected.SetDialogueRuntime(DialogueSavedState::FromDialogueManager());
    variables.SetVariable("Met_Ann", dialogue::LuaValue(true));
    connected.Save();
    EXPECT_EQ(connected.DialogueDatabaseRecord().DatabaseData(), dialogue::DialogueManager::GetSaveData());

    // Changed after the save, so the true found below must come from the load.
    variables.SetVariable("Met_Ann", dialogue::LuaValue(false));
    connected.Load();
    const dialogue::LuaValue* met = variables.FindVariable("Met_Ann");
    ASSERT_NE(met, nullptr);
    EXPECT_EQ(*met, dialogue::LuaValue(true));
    dialogue::DialogueManager::Instance().ResetToAuthoredState();
}

// The state inside the file is the player's story so far: a state the runtime cannot
// read must be set aside with the file named, never replaced by a reset state at quit.
TEST_F(DialogueDatabaseRecordTest, AStateTheRuntimeRefusesSetsTheFileAsideAndIsNeverOverwritten) {
    dialogue::VariableStore& variables = dialogue::DialogueManager::Lua().Variables();
    // Builds well-formed JSON whose only problem is its depth: 200,000 opened objects, the value
    // 1, the same number of closing braces, and one more for the outer object.
    std::string deep = R"({"version":1,"variables":)";
    for (int i = 0; i < 200000; ++i) deep += R"({"a":)";
    deep += "1" + std::string(200000, '}') + "}";
    struct Case {
        const char* what;
        std::string state;
    };
    const Case cases[] = {
        {"cut short", R"({"version":1,"variables":{"Met_Ann":tr)"},
        {"nested 200,000 deep", deep},
        {"not an object", "[1,2]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogueDatabaseRecord saved;
        saved.SetDatabaseData(c.state);
        // The bad state is wrapped as a string, so the file itself is valid JSON and it is the
        // runtime that refuses the content. The text is kept to compare with the copy set aside.
        const std::string file = engine::Json::Write(saved);
        Write("dialogueDatabaseRecord.dat", file);
        variables.SetVariable("Met_Ann", dialogue::LuaValue(false));
        DialogueDatabaseRecordAsset connected;
        connected.SetDialogueRuntime(DialogueSavedState::FromDialogueManager());
        testing_support::LogCapture log;
        connected.Load();

        std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
        // Stops here on a mismatch, because the checks below read the first element.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with("The save file " + File("dialogueDatabaseRecord.dat").string() +
                                          " cannot be loaded (the saved dialogue state cannot be read: "))
            << errors[0];
        // The suffix after ".corrupt-" is not fixed, so only the part before it is compared.
        EXPECT_NE(errors[0].find("moved to " + File("dialogueDatabaseRecord.dat").string() + ".corrupt-"), std::string::npos);
        EXPECT_FALSE(engine::Files::Exists(File("dialogueDatabaseRecord.dat")));
        // The refused text must also leave the record, or it could return with a later save.
        EXPECT_EQ(connected.DialogueDatabaseRecord().DatabaseData(), "");

        // Quitting saves a fresh file; the copy aside keeps the player's text.
        connected.Save();
        EXPECT_TRUE(engine::Files::Exists(File("dialogueDatabaseRecord.dat")));
        std::size_t aside = 0;
        for (const std::string& name : engine::Files::List(folder)) {
            if (name.find(".corrupt-") == std::string::npos) continue;
            ++aside;
            // The copy must match the original file byte for byte, even after a fresh file was
            // saved under the old name.
            EXPECT_EQ(engine::Files::ReadText(File(name)), file);
            // Removed so that the next case again finds exactly one copy.
            std::filesystem::remove(File(name));
        }
        EXPECT_EQ(aside, 1u);
    }
    // The variable set above lives in the shared manager and would otherwise leak into later
    // tests.
    dialogue::DialogueManager::Instance().ResetToAuthoredState();
}

} // namespace
