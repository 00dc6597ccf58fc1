#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {

// A new player plays the first section from the main menu to its end; the next day they
// continue with the second (free), take the offer of the third at its end, pay a ticket
// for it, and leave it for the menu through the control bar's back button.
TEST(SectionLoopEndToEndTest, ANewPlayerPlaysTwoSectionsPaysATicketForTheThirdAndGoesBackToTheMenu) {
    if (!fs::exists(game_process::GameExecutable())) GTEST_SKIP() << "the game executable is not built";
    const fs::path folder = fs::temp_directory_path() / ("section-loop-e2e-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    const fs::path data = folder / "data";

    // The first run: the tour, the start button, CP01_SE01 to its end; the run quits at the
    // next-section offer.
    const fs::path first = folder / "first.txt";
    int status = game_process::Run(folder, "--no-render --language en " + game_process::NEW_PLAYER_TOUR + "--autoplay --exit-at-end --transcript '" +
                                               first.string() + "' --frames 40000");
    ASSERT_TRUE(game_process::ExitedCleanly(status)) << "see " << folder / "log.txt";
    std::vector<std::string> log = game_process::ReadLines(folder / "log.txt");
    game_process::ExpectInOrder(log, {"[info] MainMenuScene loaded.", "[info] Current chapter 1, section 1", "[info] StoryScene loaded.",
                        "[info] Finsih chapter CP01_SE01",
                        "[info] --exit-at-end: the story has ended and its follow-up dialog shows; quitting."});
    game_process::ExpectNoErrors(log);
    EXPECT_EQ(game_process::ReadLines(first).back(), "FINISHED: CP01_SE01");
    std::string chapters = game_process::ReadText(data / "chapterRecord.dat");
    EXPECT_TRUE(game_process::Has(chapters, R"({"chapterID":{"chapter":1,"section":1},"isAvailable":true,"isFinish":true,"isUnlock":true})"))
        << chapters;
    EXPECT_TRUE(game_process::Has(chapters, R"({"chapterID":{"chapter":1,"section":2},"isAvailable":true,"isFinish":false)")) << chapters;
    EXPECT_TRUE(game_process::Has(game_process::ReadText(data / "playerAcRecord.dat"), R"("storyTicketAmount":5)"));
    const std::string variablesAfterFirst = game_process::ReadText(data / "dialogueDatabaseRecord.dat");
    EXPECT_TRUE(game_process::Has(variablesAfterFirst, R"(\"CP01_KitPlayed\":true)")) << variablesAfterFirst;

    // The second run: continue (CP01_SE02, free), its end offers CP01_SE03: yes, pay a
    // ticket, and once it plays, back to the menu through the control bar. The section
    // ends about 190 s in on autoplay (a tap waits 30 s for its button); the later taps
    // leave each dialog time to close first.
    const fs::path second = folder / "second.txt";
    const std::string taps =
        "--tap StartButton@8 --tap StartGameButton@10 --tap ContinueButton@12 --tap ConfirmButton@185 "
        "--tap ConfirmButton@220 --tap ContinueButton@222 --tap BackMenuButton@226 --tap ConfirmButton@228 --tap ContinueButton@230 ";
    status = game_process::Run(folder, "--no-render --language en " + taps + "--autoplay --transcript '" + second.string() +
                                           "' --frames 14700");
    ASSERT_TRUE(game_process::ExitedCleanly(status)) << "see " << folder / "log.txt";
    log = game_process::ReadLines(folder / "log.txt");
    game_process::ExpectInOrder(log, {"[info] MainMenuScene loaded.", "[info] Current chapter 1, section 2", "[info] StoryScene loaded.",
                        "[info] Finsih chapter CP01_SE02", "[info] Current chapter 1, section 3",
                        "[info] StoryScene loaded.", "[info] MainMenuScene loaded."});
    game_process::ExpectNoErrors(log);
    const std::vector<std::string> lines = game_process::ReadLines(second);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "FINISHED: CP01_SE02"), lines.end());
    chapters = game_process::ReadText(data / "chapterRecord.dat");
    EXPECT_TRUE(game_process::Has(chapters, R"({"chapterID":{"chapter":1,"section":2},"isAvailable":true,"isFinish":true,"isUnlock":true})"))
        << chapters;
    EXPECT_TRUE(game_process::Has(chapters, R"({"chapterID":{"chapter":1,"section":3},"isAvailable":true,"isFinish":false,"isUnlock":true})"))
        << "the section started: paid for, so the next start is free; " << chapters;
    EXPECT_TRUE(game_process::Has(chapters, R"("lastPlayedChapter":{"chapter":1,"section":3})")) << chapters;
    EXPECT_TRUE(game_process::Has(game_process::ReadText(data / "playerAcRecord.dat"), R"("storyTicketAmount":4)"));
    const std::string variables = game_process::ReadText(data / "dialogueDatabaseRecord.dat");
    EXPECT_TRUE(game_process::Has(variables, R"(\"CP01_KitPlayed\":true)")) << "the first section's choice carries over: " << variables;
    EXPECT_TRUE(game_process::Has(variables, R"(\"CP01_Room7\":)")) << variables;
    // Kept when something failed, for its logs.
    if (!::testing::Test::HasFailure()) fs::remove_all(folder);
}

} // namespace
