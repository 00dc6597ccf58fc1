#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {

// A new player plays the first section from the main menu to its end; in a second run
// they open the chapter selection from the menu, pick chapter 1, start its second section
// from the graph and play it to its end.
TEST(ChapterSelectionEndToEndTest, ANewPlayerStartsTheSecondSectionFromTheChapterGraphAndFinishesIt) {
    if (!fs::exists(game_process::GameExecutable())) GTEST_SKIP() << "the game executable is not built";
    const fs::path folder = fs::temp_directory_path() / ("chapter-selection-e2e-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    const fs::path data = folder / "data";

    const fs::path first = folder / "first.txt";
    int status = game_process::Run(folder, "--no-render --language en " + game_process::NEW_PLAYER_TOUR + "--autoplay --exit-at-end --transcript '" +
                                               first.string() + "' --frames 40000");
    ASSERT_TRUE(game_process::ExitedCleanly(status)) << "see " << folder / "log.txt";
    ASSERT_EQ(game_process::ReadLines(first).back(), "FINISHED: CP01_SE01");

    // The menu's second tour (three notices), then the chapter selection: chapter 1, its
    // second section, and the loading screen's continue.
    const std::string taps =
        "--tap StartButton@8 --tap ConfirmButton@10 --tap ConfirmButton@11 --tap ConfirmButton@12 "
        "--tap ChapterSelectionButton@14 --tap ChapterButton_1@16 --tap ChapterNode_CP01_SE02@18 --tap ContinueButton@20 ";
    const fs::path second = folder / "second.txt";
    status = game_process::Run(folder, "--no-render --language en " + taps + "--autoplay --exit-at-end --transcript '" +
                                           second.string() + "' --frames 40000");
    ASSERT_TRUE(game_process::ExitedCleanly(status)) << "see " << folder / "log.txt";
    const std::vector<std::string> log = game_process::ReadLines(folder / "log.txt");
    game_process::ExpectInOrder(log, {"[info] MainMenuScene loaded.", "[info] Last played chapter: CP01_SE01",
                                           "[info] Tapping ChapterSelectionButton.", "[info] Tapping ChapterButton_1.",
                                           "[info] Tapping ChapterNode_CP01_SE02.", "[info] StoryScene loaded.",
                                           "[info] Finsih chapter CP01_SE02"});
    game_process::ExpectNoErrors(log);
    const std::vector<std::string> lines = game_process::ReadLines(second);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "FINISHED: CP01_SE02"), lines.end());
    const std::string chapters = game_process::ReadText(data / "chapterRecord.dat");
    EXPECT_TRUE(game_process::Has(
        chapters, R"({"chapterID":{"chapter":1,"section":2},"isAvailable":true,"isFinish":true,"isUnlock":true})"))
        << chapters;
    EXPECT_TRUE(game_process::Has(chapters, R"("lastPlayedChapter":{"chapter":1,"section":2})")) << chapters;
    // Kept when something failed, for its logs.
    if (!::testing::Test::HasFailure()) fs::remove_all(folder);
}

} // namespace
