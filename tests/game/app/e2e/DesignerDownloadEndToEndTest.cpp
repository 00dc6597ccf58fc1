/*
 * Runs the built game executable twice over one temporary folder, so that what the first run saves
 * is what the second run plays. An edited copy of the shipped story script is served locally, and
 * a settings file points the game at that server. The first run has to save the copy under the
 * data folder before the second starts, because the folder is the only link between the two
 * processes. Logs, the server's request list and a transcript show what each run did.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/support/GameProcess.h"
#include "support/TestHttpsServer.h"

namespace fs = std::filesystem;

namespace {

// A designer downloads a changed script in the designer scene of the real game, from a
// local HTTPS server trusted through the settings' CA bundle; the next run plays the
// changed line in chapter 1 section 1.
TEST(DesignerDownloadEndToEndTest, ADownloadedScriptIsPlayedByTheStorySceneOfTheNextRun) {
    if (!fs::exists(game_process::GameExecutable())) GTEST_SKIP() << "the game executable is not built";
    // The process id keeps test processes running at the same time out of each other's folder; the
    // removal below clears what a failed run with the same id left behind.
    const fs::path folder = fs::temp_directory_path() / ("designer-download-e2e-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");

    const testing_support::TestCertificate certificate = testing_support::TestCertificate::Make({"127.0.0.1"}, {});
    certificate.WriteCertificate(folder / "ca.pem");
    testing_support::TestHttpsServer server(certificate);
    std::string script = game_process::ReadText(fs::path(std::getenv("GAME_CONTENT_DIR")) / "story" / "StoryDatabase.csv");
    const std::string shippedLine = "Evening. Highway 9, mile marker 112.";
    // Stops here if the line is gone from the script: replace() with npos as its position would
    // throw.
    ASSERT_NE(script.find(shippedLine), std::string::npos);
    script.replace(script.find(shippedLine), shippedLine.size(), "Midnight. Highway 9, mile marker 113, in the rain.");
    server.SetResponse({.body = script});
    // The unnamed stream closes at the end of this statement, so the settings are fully on disk
    // before the game starts.
    std::ofstream(folder / "settings.json")
        << R"({"documentId": "StoryDocument", "sheetId": "3", "exportBaseAddress": ")" << server.Address("")
        << R"(", "caBundleFile": "ca.pem", "connectTimeoutSeconds": 5, "timeoutSeconds": 10, "stallSeconds": 2})";

    const int downloaded = game_process::Run(
        folder, "--no-render --language en --scene DesignerScene --designer-settings '" + (folder / "settings.json").string() +
                    "' --tap DownloadSpreadsheetButton@1 --frames 900");
    ASSERT_TRUE(game_process::ExitedCleanly(downloaded)) << "see " << folder / "log.txt";
    const std::vector<std::string> downloadLog = game_process::ReadLines(folder / "log.txt");
    const fs::path copy = folder / "data" / "CSV" / "StoryDatabase.csv";
    game_process::ExpectInOrder(downloadLog, {"[info] DesignerScene loaded.", "[info] Save csv file at " + copy.string()});
    game_process::ExpectNoErrors(downloadLog);
    // Comparing the whole list also fails on a repeated or an additional request. The documentId
    // fills both the path and the id parameter, and the sheetId "3" becomes gid=3.
    EXPECT_EQ(server.RequestedTargets(),
              std::vector<std::string>{"/spreadsheets/d/StoryDocument/export?format=csv&id=StoryDocument&gid=3"});
    // A plain comparison, since EXPECT_EQ would print both scripts in full on a mismatch.
    EXPECT_TRUE(game_process::ReadText(copy) == script) << "the saved copy is not the script served";

    const fs::path transcript = folder / "transcript.txt";
    const int played = game_process::Run(folder, "--no-render --language en --scene StoryScene --chapter CP01_SE01 "
                                                 "--autoplay --transcript '" + transcript.string() + "' --frames 600");
    ASSERT_TRUE(game_process::ExitedCleanly(played)) << "see " << folder / "log.txt";
    const std::string playLog = game_process::ReadText(folder / "log.txt");
    EXPECT_TRUE(game_process::Has(playLog, "The story database is the downloaded copy " + copy.string())) << playLog;
    const std::vector<std::string> lines = game_process::ReadLines(transcript);
    // front() on an empty vector is undefined, so an empty transcript has to end the test here.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Narrator: Midnight. Highway 9, mile marker 113, in the rain.");
    // Kept for a look when something failed.
    if (!::testing::Test::HasFailure()) fs::remove_all(folder);
}

} // namespace
