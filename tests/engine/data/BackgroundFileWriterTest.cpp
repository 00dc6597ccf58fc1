/*
 * Queues texts on a BackgroundFileWriter and reads the files back once the writer has caught up.
 * Write gives no result, so a case calls Wait for one file, Flush for the whole queue, or lets the
 * writer go out of scope before it looks at the disk. Write errors come back through TakeFailures,
 * and the fixture's log capture shows whether anything was logged instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "engine/storage/Files.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

struct BackgroundFileWriterTest : ::testing::Test {
    data_tests::TempFolder folder;
    testing_support::LogCapture log;
};

TEST_F(BackgroundFileWriterTest, TheLatestTextOfEachFileIsWrittenAndAWaitSeesIt) {
    BackgroundFileWriter writer;
    for (int version = 0; version < 200; ++version) {
        writer.Write(folder / "a.dat", "a" + std::to_string(version));
        writer.Write(folder / "saves/b.dat", "b" + std::to_string(version));
    }
    // Wait covers this one path, so b.dat is not checked until Flush has run.
    writer.Wait(folder / "a.dat");
    EXPECT_EQ(Files::ReadText(folder / "a.dat"), "a199");
    writer.Flush();
    EXPECT_TRUE(writer.IsIdle());
    EXPECT_EQ(Files::ReadText(folder / "saves/b.dat"), "b199");
    EXPECT_EQ(Files::List(folder.Path()), (std::vector<std::string> {"a.dat", "saves"}))
        << "no temporary file is left behind";
    EXPECT_TRUE(writer.TakeFailures().empty());
}

TEST_F(BackgroundFileWriterTest, AFailureIsHandedOverNotLoggedAndTheOldFileStays) {
    // A folder with a file in it takes the target's name, so the final rename onto it must fail.
    folder.Write("record.dat/keep", "kept");
    BackgroundFileWriter writer;
    writer.Write(folder / "record.dat", "new text");
    writer.Write(folder / "fine.dat", "fine");
    writer.Flush();
    std::vector<std::string> failures = writer.TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].starts_with("Cannot write " + (folder / "record.dat").string() + ": rename failed"));
    EXPECT_TRUE(writer.TakeFailures().empty()) << "each failure is handed over once";
    EXPECT_TRUE(log.lines.empty()) << "the worker never logs";
    EXPECT_EQ(data_tests::TempFolder::Read(folder / "record.dat/keep"), "kept");
    EXPECT_EQ(Files::ReadText(folder / "fine.dat"), "fine") << "a failure does not stop the writes after it";
}

TEST_F(BackgroundFileWriterTest, WhatStillWaitsIsWrittenWhenTheWriterGoes) {
    {
        // The inner scope destroys the writer before the reads below, with no Flush or Wait to
        // help it.
        BackgroundFileWriter writer;
        for (int file = 0; file < 20; ++file) writer.Write(folder / ("f" + std::to_string(file)), "text");
    }
    for (int file = 0; file < 20; ++file) EXPECT_EQ(Files::ReadText(folder / ("f" + std::to_string(file))), "text");
}

} // namespace
