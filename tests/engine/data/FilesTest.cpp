/*
 * Checks the file helpers against a real temporary folder: replacing, reading, listing, deleting
 * and moving files aside. The folder is inspected after each kind of operation, because a leftover
 * temporary file or a lost old text matters as much as the return value. One case forks a process
 * and kills it during its writes to show that a replacement is atomic. The captured log separates
 * quiet outcomes from reported errors.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/storage/Files.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

struct FilesTest : ::testing::Test {
    data_tests::TempFolder folder;
    testing_support::LogCapture log;
};

mode_t Mode(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    // The mask drops the file type bits and keeps the permission, setuid, setgid and sticky bits,
    // so the result compares directly with 0600.
    return info.st_mode & 07777;
}

TEST_F(FilesTest, WriteReplacesTheWholeFileAndLeavesNothingElse) {
    std::filesystem::path file = folder / "saves/chapterRecord.dat";
    // The first text is longer than the second, so overwriting in place without truncation would
    // leave a visible tail.
    ASSERT_TRUE(Files::WriteText(file, "a much longer first version of the file"));
    EXPECT_EQ(Mode(file), 0600u) << "a new save is private to the user";
    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(Files::WriteText(file, "short"));
    EXPECT_EQ(Files::ReadText(file), "short");
    EXPECT_EQ(Mode(file), 0640u) << "a replaced file keeps its permissions";
    EXPECT_EQ(Files::List(folder / "saves"), (std::vector<std::string> {"chapterRecord.dat"}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FilesTest, AFailedWriteKeepsWhatWasThereAndRemovesItsTemporaryFile) {
    // The target is a folder with a file in it: the rename over it must fail.
    folder.Write("record.dat/keep", "kept");
    EXPECT_FALSE(Files::WriteText(folder / "record.dat", "new text"));
    EXPECT_EQ(data_tests::TempFolder::Read(folder / "record.dat/keep"), "kept");
    EXPECT_EQ(Files::List(folder.Path()), (std::vector<std::string> {"record.dat"}));
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Texts(LogLevel::Error)[0].starts_with("Cannot write " + (folder / "record.dat").string() +
                                                          ": rename failed"));

    // A folder that cannot be made (a file is in the way).
    folder.Write("plain", "x");
    // The parent folder would have to be created where the file "plain" stands, so this fails
    // before there is any target to replace.
    EXPECT_FALSE(Files::WriteText(folder / "plain/record.dat", "text"));
    EXPECT_EQ(data_tests::TempFolder::Read(folder / "plain"), "x");
}

// A writer killed at any moment leaves the old text or the new text, never a mix or a
// truncated file.
TEST_F(FilesTest, AWriterKilledMidWriteNeverLeavesAHalfFile) {
    const std::filesystem::path file = folder / "save.dat";
    // The texts are 3 MiB of 'a' and 777 bytes more of 'b'. A mix fails on its letters and a
    // truncated file on its length, and the size makes a write long enough to be interrupted.
    const std::string first(3 << 20, 'a');
    const std::string second((3 << 20) + 777, 'b');
    ASSERT_TRUE(Files::WriteText(file, first));
    for (int round = 0; round < 6; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot return into the test framework or run
            // the destructor that deletes the shared folder.
            for (int i = 0;; ++i) Files::WriteText(file, i % 2 == 0 ? second : first);
        }
        // The delay grows from 7 to 72 ms over the six rounds, so the kill lands at different
        // points of a write.
        std::this_thread::sleep_for(std::chrono::milliseconds(7 + 13 * round));
        ::kill(child, SIGKILL);
        // Waiting for the child to end ensures that nothing is still writing when the file is
        // read, and leaves no zombie process.
        int status = 0;
        ::waitpid(child, &status, 0);
        std::string text = data_tests::TempFolder::Read(file);
        EXPECT_TRUE(text == first || text == second) << "round " << round << ": " << text.size() << " bytes";
    }
}

TEST_F(FilesTest, ReadingAMissingFileIsQuietButAFolderIsAnError) {
    EXPECT_EQ(Files::ReadText(folder / "none.dat"), std::nullopt);
    EXPECT_TRUE(log.lines.empty()) << "a missing file is the normal state of a new game";
    EXPECT_EQ(Files::ReadText(folder.Path()), std::nullopt);
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string> {"Cannot read " + folder.Path().string() +
                                                                      ": not a file"}));
}

TEST_F(FilesTest, DeleteSaysWhetherThereWasAFile) {
    folder.Write("a.dat", "x");
    EXPECT_TRUE(Files::Delete(folder / "a.dat"));
    EXPECT_FALSE(Files::Delete(folder / "a.dat"));
    EXPECT_FALSE(Files::Exists(folder / "a.dat"));
}

TEST_F(FilesTest, MoveAsideNeverOverwritesAnEarlierCopy) {
    using namespace std::chrono;
    // sys_days counts in UTC, so the expected suffix holds the same digits in any local time zone.
    const system_clock::time_point when = sys_days(year(2026) / 3 / 9) + hours(14) + minutes(5) + seconds(7);
    EXPECT_EQ(Files::CorruptSuffix(when), ".corrupt-20260309-140507");
    std::filesystem::path file = folder / "playerAcRecord.dat";
    std::vector<std::string> moved;
    for (const char* text : {"one", "two", "three"}) {
        // The file is put back under the same name and moved with the same time, so the second and
        // third copies collide with earlier ones and get -2 and -3.
        folder.Write("playerAcRecord.dat", text);
        auto aside = Files::MoveAside(file, when);
        ASSERT_TRUE(aside.has_value());
        moved.push_back(aside->filename().string());
        EXPECT_EQ(data_tests::TempFolder::Read(*aside), text);
    }
    EXPECT_EQ(moved, (std::vector<std::string> {"playerAcRecord.dat.corrupt-20260309-140507",
                                                "playerAcRecord.dat.corrupt-20260309-140507-2",
                                                "playerAcRecord.dat.corrupt-20260309-140507-3"}));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Files::MoveAside(file, when), std::nullopt) << "nothing to move";
}

} // namespace
