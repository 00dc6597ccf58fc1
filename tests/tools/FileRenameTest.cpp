// "storytool rename": asset files renamed with their ".meta" companions, in one folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/TempFolder.h"
#include "support/LogCapture.h"
#include "tools/files/FileRenameHelper.h"
#include "tools/files/RenameCommand.h"

namespace fs = std::filesystem;

namespace {

struct FileRenameWorld : ::testing::Test {
    data_tests::TempFolder folder;
    // Members are initialised in the order they are declared, so the folder must stay above this
    // path, which is built from it.
    fs::path art = folder / "icons_old";
    std::ostringstream out;
    std::ostringstream err;

    // Writes each file with its own name as its text, so a test can tell them apart.
    void Make(const std::vector<std::string>& names) const {
        for (const std::string& name : names) folder.Write("icons_old/" + name, name);
    }

    // Both streams are emptied first, so a test sees only the output of its latest run. The folder
    // is put in front as the command's first argument, which lets the tests list just the options.
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        args.insert(args.begin(), art.string());
        return RenameCommand::Run(args, out, err);
    }

    // The folder's entries (files and folders, "sub/name" below it) with their texts.
    std::set<std::string> Contents() const {
        // A set, because directory iteration has no fixed order.
        std::set<std::string> contents;
        for (const auto& entry : fs::recursive_directory_iterator(art)) {
            const std::string name = fs::relative(entry.path(), art).string();
            // The text after "=" is the name the file was made with, so "ui_coin.png=coin.png"
            // shows both the new name and which file received it. A swap of two files would be
            // noticed.
            contents.insert(entry.is_regular_file() ? name + "=" + data_tests::TempFolder::Read(entry.path()) : name + "/");
        }
        return contents;
    }

    // The full path, in the form the command's messages print it.
    std::string Path(const std::string& name) const { return (art / name).string(); }
};

} // namespace

TEST_F(FileRenameWorld, APrefixGoesOnEachMatchingFileAndItsCompanion) {
    // The notes have another extension and the key lies in a subfolder; neither may change, as
    // only files directly in the folder are renamed.
    Make({"coin.png", "coin.png.meta", "gem.png", "gem.png.meta", "notes.txt", "notes.txt.meta", "deep/key.png",
          "deep/key.png.meta"});
    ASSERT_EQ(Run({"--ext", "png", "--prefix", "ui_"}), 0) << err.str();
    EXPECT_EQ(Contents(), (std::set<std::string>{"ui_coin.png=coin.png", "ui_coin.png.meta=coin.png.meta",
                                                 "ui_gem.png=gem.png", "ui_gem.png.meta=gem.png.meta",
                                                 "notes.txt=notes.txt", "notes.txt.meta=notes.txt.meta", "deep/",
                                                 "deep/key.png=deep/key.png", "deep/key.png.meta=deep/key.png.meta"}));
    EXPECT_NE(out.str().find("Rename " + Path("coin.png") + " to " + Path("ui_coin.png") + "\n"), std::string::npos);
    EXPECT_NE(out.str().find("Rename " + Path("coin.png.meta") + " to " + Path("ui_coin.png.meta") + "\n"),
              std::string::npos);
    // The count is of assets: four files on disk get a new name here, but the companions are not
    // counted.
    EXPECT_NE(out.str().find("Renamed 2 files."), std::string::npos) << out.str();
}

// Only the file name changes: the folder's own name holds the text too and stays.
TEST_F(FileRenameWorld, ReplaceChangesTheFileNameOnly) {
    // Every occurrence is replaced, even inside a word: "gold_old" holds "old" twice and becomes
    // "gnew_new". A file without the text keeps its name and does not make the run fail.
    Make({"old_coin.png", "old_coin.png.meta", "gold_old.png", "gold_old.png.meta", "plain.png", "plain.png.meta"});
    ASSERT_EQ(Run({"--ext", "png", "--replace", "old", "new"}), 0) << err.str();
    EXPECT_EQ(Contents(), (std::set<std::string>{"new_coin.png=old_coin.png", "new_coin.png.meta=old_coin.png.meta",
                                                 "gnew_new.png=gold_old.png", "gnew_new.png.meta=gold_old.png.meta",
                                                 "plain.png=plain.png", "plain.png.meta=plain.png.meta"}));
    EXPECT_TRUE(fs::is_directory(art));
}

// All target names are checked before the first rename, so one conflict leaves the whole folder as
// it was, including files whose own new name was free.
TEST_F(FileRenameWorld, ATakenNameStopsTheBatchBeforeAnythingIsRenamed) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::vector<std::string> args;
        const char* taken;
    };
    // The target may be taken by an asset, by a companion file alone, or by another file of the
    // same batch. In the last case removing every "1" turns both a1.png and a11.png into a.png,
    // although no a.png is on disk beforehand.
    const Case cases[] = {
        {"file exists", {"a.png", "a.png.meta", "b.png", "b.png.meta", "x_b.png"}, {"--prefix", "x_"}, "x_b.png"},
        {"companion exists", {"a.png", "a.png.meta", "b.png", "b.png.meta", "x_b.png.meta"}, {"--prefix", "x_"},
         "x_b.png.meta"},
        {"two files, one name", {"a1.png", "a1.png.meta", "a11.png", "a11.png.meta"}, {"--replace", "1", ""}, "a.png"},
    };
    for (const Case& c : cases) {
        // The cases share one folder, so the files of the case before must go, or they would cause
        // conflicts of their own.
        fs::remove_all(art);
        Make(c.files);
        const std::set<std::string> before = Contents();
        std::vector<std::string> args{"--ext", "png"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(Run(args), 1) << c.name;
        EXPECT_EQ(Contents(), before) << c.name;
        EXPECT_NE(err.str().find("error: Cannot rename "), std::string::npos) << c.name << ": " << err.str();
        EXPECT_NE(err.str().find(Path(c.taken) + " exists already; nothing was renamed."), std::string::npos)
            << c.name << ": " << err.str();
        // Not even a.png, which comes before the conflict, may be announced as renamed.
        EXPECT_EQ(out.str().find("Rename "), std::string::npos) << c.name;
    }
}

TEST_F(FileRenameWorld, AFileWithoutItsCompanionIsReportedAndLeftAlone) {
    Make({"lonely.png", "paired.png", "paired.png.meta"});
    // Unlike a taken name, a missing companion does not stop the batch: the paired file is still
    // renamed, and the exit code 1 tells that something was skipped.
    EXPECT_EQ(Run({"--ext", "png", "--prefix", "p_"}), 1);
    EXPECT_NE(err.str().find("warning: No companion file " + Path("lonely.png.meta") + "; " + Path("lonely.png") +
                             " is not renamed."),
              std::string::npos)
        << err.str();
    EXPECT_EQ(Contents(), (std::set<std::string>{"lonely.png=lonely.png", "p_paired.png=paired.png",
                                                 "p_paired.png.meta=paired.png.meta"}));
    EXPECT_NE(out.str().find("Renamed 1 file, skipped 1 without a companion."), std::string::npos) << out.str();
}

TEST_F(FileRenameWorld, ArgumentsAndEmptyFolders) {
    Make({"a.png", "a.png.meta"});
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    // Code 2 with the usage text is for arguments that make no valid command: no extension, no
    // action, two actions, an empty prefix, or a replacement without its second or with an empty
    // first text. Code 1 is for a valid command that cannot be carried out, such as one where
    // nothing matches or where a new name would contain a slash.
    const Case cases[] = {
        {{"--prefix", "x"}, 2, "usage: storytool rename DIR"},
        {{"--ext", "png"}, 2, "usage:"},
        {{"--ext", "png", "--prefix", "x", "--replace", "a", "b"}, 2, "usage:"},
        {{"--ext", "png", "--prefix", ""}, 2, "usage:"},
        {{"--ext", "png", "--replace", "a"}, 2, "usage:"},
        {{"--ext", "png", "--replace", "", "b"}, 2, "usage:"},
        {{"--ext", "jpg", "--prefix", "x"}, 1, "warning: No files found at "},
        {{"--ext", "png", "--replace", "a", "sub/a"}, 1, "is not a file name; nothing was renamed."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), c.code) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    // One check after the loop covers all the cases, since none of them may touch the files made
    // at the start.
    EXPECT_EQ(Contents(), (std::set<std::string>{"a.png=a.png", "a.png.meta=a.png.meta"}));
}

// The helper's folder is relative to the project's data folder.
TEST_F(FileRenameWorld, TheHelperFindsItsFolderUnderTheDataFolder) {
    Make({"a.png", "a.png.meta"});
    // The helper has no output streams of its own to pass in; its messages go to the engine log,
    // so the capture must exist before the first call.
    testing_support::LogCapture log;
    FileRenameHelper helper;
    helper.projectDataFolder = folder.Path();
    helper.filePath = "icons_old";
    helper.fileExtension = "png";
    helper.prefix = "new_";
    FileRenameHelper::Outcome outcome = helper.AddPrefix();
    EXPECT_TRUE(outcome.Clean());
    EXPECT_EQ(outcome.renamed, 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Rename " + Path("a.png") + " to " + Path("new_a.png")));
    helper.filePath = "missing";
    // A folder that does not exist is reported like one without matching files, by a flag in the
    // outcome and a warning, not by an exception.
    EXPECT_FALSE(helper.AddPrefix().foundFiles);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No files found at " + (folder / "missing").string()));
}
