// "storytool texts": the shipped tables to one sheet and back into their JSON files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/TempFolder.h"
#include "tools/texttables/TextsCommand.h"

namespace fs = std::filesystem;

namespace {

// A copy of the shipped text tables (data/text) in a temporary data folder.
struct TextsCommandWorld : ::testing::Test {
    // Must stay declared before data, which is built from it: members are initialised in the order
    // of their declaration. GoogleTest makes a new fixture object for each test, so no test sees
    // files another one changed.
    data_tests::TempFolder folder;
    fs::path data = folder / "data";
    std::ostringstream out;
    std::ostringstream err;

    void SetUp() override {
        // The recursive copy creates its target folder but not that folder's parents, so data has
        // to exist first. Working on a copy keeps imports from rewriting the source tree.
        fs::create_directories(data);
        fs::copy(fs::path(std::getenv("GAME_SOURCE_DIR")) / "data" / "text", data / "text", fs::copy_options::recursive);
    }

    int Run(std::vector<std::string> args) {
        // Clearing both streams leaves only the latest command's messages in them, so a check
        // cannot match text from an earlier run.
        out.str("");
        err.str("");
        args.push_back("--data");
        args.push_back(data.string());
        return TextsCommand::Run(args, out, err);
    }

    // Every file under data/text with its bytes.
    std::map<std::string, std::string> Files() const {
        // Keyed by the path relative to data, such as "text/ui/zh-TW.json". Comparing two of these
        // maps catches added and deleted files as well as changed bytes.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(data / "text")) {
            if (entry.is_regular_file()) files[fs::relative(entry.path(), data).string()] = data_tests::TempFolder::Read(entry.path());
        }
        return files;
    }

    std::string Sheet() const { return data_tests::TempFolder::Read(folder / "texts.csv"); }
};

void TextsCommandReplace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // A failed ASSERT leaves only this helper, not the calling test, and needs a function that
    // returns void. The text then stays as it was and the caller carries on.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

} // namespace

TEST_F(TextsCommandWorld, ExportThenImportLeavesEveryFileByteForByte) {
    const std::map<std::string, std::string> before = Files();
    ASSERT_EQ(Run({"export", (folder / "texts.csv").string()}), 0) << err.str();
    EXPECT_NE(out.str().find("Wrote 3 text tables ("), std::string::npos) << out.str();
    EXPECT_EQ(err.str(), "");
    const std::string sheet = Sheet();
    // Searching backwards from position 0 can only match at the very start, so this tests how the
    // sheet begins.
    EXPECT_EQ(sheet.rfind("TextTableName,UITextTable\nKey,en,zh-TW,zh-CN\n", 0), 0u);
    EXPECT_NE(sheet.find("\nJune_02,June,茱恩,茱恩\n"), std::string::npos);

    ASSERT_EQ(Run({"import", (folder / "texts.csv").string()}), 0) << err.str();
    EXPECT_NE(out.str().find("No text changed."), std::string::npos) << out.str();
    EXPECT_EQ(Files(), before);
}

TEST_F(TextsCommandWorld, AnEditedSheetRewritesOnlyTheChangedLanguageFiles) {
    std::map<std::string, std::string> expected = Files();
    ASSERT_EQ(Run({"export", (folder / "texts.csv").string()}), 0) << err.str();
    std::string sheet = Sheet();
    // The line breaks at both ends tie the match to one whole row, so a longer key ending in
    // UI_CLOSE cannot be hit.
    TextsCommandReplace(sheet, "\nUI_CLOSE,Close,關閉,关闭\n", "\nUI_CLOSE,Close,關上,关闭\n");
    // A new field after the names' first row, with a comma and no Simplified text.
    TextsCommandReplace(sheet, "\nJune_01,", "\nSam_01,\"Sam, the cook\",廚師阿山,\nJune_01,");
    // The temporary stream is closed at the end of this statement, so the import below reads a
    // complete file. Binary mode keeps the line ends as they are.
    std::ofstream(folder / "texts.csv", std::ios::binary) << sheet;

    ASSERT_EQ(Run({"import", (folder / "texts.csv").string()}), 0) << err.str();
    EXPECT_NE(out.str().find("TextTable DisplayNameTextTable added 1 fields."), std::string::npos) << out.str();
    TextsCommandReplace(expected["text/ui/zh-TW.json"], "\"UI_CLOSE\": \"關閉\"", "\"UI_CLOSE\": \"關上\"");
    // The pattern is the closing quote of the last entry and the brace after it, so the new key is
    // expected at the end of the JSON file, although its sheet row stands before June_01.
    TextsCommandReplace(expected["text/names/en.json"], "\"\n}\n", "\",\n  \"Sam_01\": \"Sam, the cook\"\n}\n");
    TextsCommandReplace(expected["text/names/zh-TW.json"], "\"\n}\n", "\",\n  \"Sam_01\": \"廚師阿山\"\n}\n");
    EXPECT_EQ(Files(), expected);
    for (const char* file : {"ui/zh-TW.json", "names/en.json", "names/zh-TW.json"}) {
        EXPECT_NE(out.str().find("Updated " + (data / "text" / file).string() + "\n"), std::string::npos) << out.str();
    }
    // UI_CLOSE kept its Simplified text and Sam_01 has none, so neither zh-CN file may be reported
    // as updated.
    EXPECT_EQ(out.str().find("zh-CN.json"), std::string::npos) << out.str();
}

TEST_F(TextsCommandWorld, NamedTableFilesAreExportedAloneUnderTheirAssetNames) {
    ASSERT_EQ(Run({"export", (folder / "texts.csv").string(), (data / "text" / "names" / "table.json").string()}), 0)
        << err.str();
    const std::string sheet = Sheet();
    // The sheet takes the table's own name, not that of the "names" folder it was read from.
    EXPECT_EQ(sheet.rfind("TextTableName,DisplayNameTextTable\n", 0), 0u) << sheet;
    EXPECT_EQ(sheet.find("UITextTable"), std::string::npos);
}

TEST_F(TextsCommandWorld, ExitCodesAndMessages) {
    std::ofstream(folder / "broken.csv") << "TextTableName,UITextTable\nKey,en,zh-TW,zh-CN\nUI_CLOSE,Close,\"關閉\n";
    std::ofstream(folder / "unknown.csv") << "TextTableName,Nope\nKey,en\nA,a\n";
    fs::create_directories(folder / "empty");
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    // Code 2 is for a command line that cannot be understood, 1 for a command that fails. An
    // unknown table only gives a warning, so that import still ends with 0.
    const Case cases[] = {
        {{}, 2, "usage: storytool texts export"},
        {{"export"}, 2, "usage:"},
        {{"translate", "x.csv"}, 2, "usage:"},
        {{"import", "x.csv", "--frob"}, 2, "usage:"},
        {{"import", (folder / "missing.csv").string()}, 1, "warning: File path not exists: "},
        {{"import", (folder / "broken.csv").string()}, 1, "line 3: a quoted field that starts here has no closing quote"},
        {{"import", (folder / "unknown.csv").string()}, 0, "warning: Import TextTable csv warning: No such TextTable with name:Nope"},
        {{"export", (folder / "out.csv").string(), (folder / "nothing" / "table.json").string()}, 1, "cannot be used"},
    };
    const std::map<std::string, std::string> before = Files();
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), c.code) << (c.args.empty() ? "" : c.args[0]) << " " << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    // Checked once after all the cases: neither the failed imports nor the one that skipped its
    // table may have touched a file.
    EXPECT_EQ(Files(), before);

    std::ostringstream noOut;
    std::ostringstream noErr;
    // Calls the command directly because the fixture's Run would add a second --data pointing at
    // the filled folder.
    EXPECT_EQ(TextsCommand::Run({"export", (folder / "out.csv").string(), "--data", (folder / "empty").string()}, noOut,
                                noErr),
              1);
    EXPECT_NE(noErr.str().find("no text tables are listed under"), std::string::npos) << noErr.str();
}
