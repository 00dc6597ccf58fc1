#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A new player from a fresh data folder, headless and undrawn, pressing what a player
// would: the intro plays to its end, then the start screen's button, through the first tour of the main menu (its
// notices and next buttons), the start button, the loading screen's continue; the first
// section's lines play; then the player quits.
TEST(AppShellEndToEndTest, ANewPlayerGoesFromTheStartScreenThroughTheTourIntoTheStory) {
    if (!fs::exists(game_process::GameExecutable())) GTEST_SKIP() << "the game executable is not built";
    const fs::path folder = fs::temp_directory_path() / ("app-shell-e2e-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    const fs::path transcript = folder / "transcript.txt";
    const std::string taps =
        "--tap StartButton@8 --tap ConfirmButton@12 --tap ConfirmButton@13 --tap TutorialNextButton@14 "
        "--tap ConfirmButton@15 --tap ConfirmButton@16 --tap TutorialNextButton@17 --tap ConfirmButton@18 "
        "--tap TutorialNextButton@19 --tap StartGameButton@21 --tap ContinueButton@25 ";
    const int status = game_process::Run(folder, "--no-render --language en " + taps + "--transcript '" +
                                                     transcript.string() + "' --frames 1800");
    ASSERT_TRUE(game_process::ExitedCleanly(status)) << "see " << folder / "log.txt";

    const std::vector<std::string> log = game_process::ReadLines(folder / "log.txt");
    const std::vector<std::string> order = {"[info] StartScene loaded.", "[info] MainMenuScene loaded.",
                                            "[info] StoryScene loaded."};
    auto at = log.begin();
    for (const std::string& line : order) {
        at = std::find(at, log.end(), line);
        ASSERT_NE(at, log.end()) << "in order: " << line;
    }
    for (const std::string& line : log) EXPECT_EQ(line.rfind("[error]", 0), std::string::npos) << line;

    const std::vector<std::string> lines = game_process::ReadLines(transcript);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Narrator: Evening. Highway 9, mile marker 112.");
    const std::string preferences = game_process::ReadText(folder / "data" / "preferences.json");
    EXPECT_NE(preferences.find("\"First_Tutorial_Done\":1"), std::string::npos) << preferences;
    EXPECT_TRUE(fs::exists(folder / "data" / "chapterRecord.dat"));
    fs::remove_all(folder);
}

// From a new data folder the game starts on the start screen and stays there.
TEST(AppShellEndToEndTest, AHeadlessRunWithoutTapsStopsAtTheStartScreen) {
    if (!fs::exists(game_process::GameExecutable())) GTEST_SKIP() << "the game executable is not built";
    const fs::path folder = fs::temp_directory_path() / ("app-shell-start-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    ASSERT_TRUE(game_process::ExitedCleanly(game_process::Run(folder, "--no-render --frames 240")));
    const std::vector<std::string> log = game_process::ReadLines(folder / "log.txt");
    EXPECT_TRUE(Contains(log, "[info] StartScene loaded."));
    EXPECT_FALSE(Contains(log, "[info] MainMenuScene loaded."));
    fs::remove_all(folder);
}

} // namespace
