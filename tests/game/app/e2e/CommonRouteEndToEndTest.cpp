#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "game/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {

// Every section the autoplayed path through the common route plays, in order: each menu's
// first choice, so at each fork the section's own ending.
const std::vector<std::string> COMMON_ROUTE_AUTOPLAY_PATH = {
    "CP01_SE01", "CP01_SE02", "CP01_SE03", "CP01_SE04", "CP01_SE05", "CP01_SE07", "CP01_SE08",
    "CP02_SE01", "CP02_SE02", "CP02_SE03", "CP02_SE04", "CP02_SE05", "CP02_SE06", "CP02_SE09", "CP02_SE10",
    "CP02_SE11", "CP02_SE12", "CP02_SE13", "CP02_SE15",
    "CP03_SE01", "CP03_SE02", "CP03_SE03", "CP03_SE04", "CP03_SE05", "CP03_SE07", "CP03_SE08", "CP03_SE09",
    "CP03_SE10", "CP03_SE12",
    "CP04_SE01", "CP04_SE02", "CP04_SE03", "CP04_SE04", "CP04_SE05", "CP04_SE08", "CP04_SE09", "CP04_SE10",
    "CP04_SE11", "CP04_SE12", "CP04_SE13", "CP04_SE14", "CP04_SE16", "CP04_SE17"};

// A new player plays from the start screen through the whole common route, headless and
// on autoplay, taking every next-section offer and paying its ticket from a record that
// holds enough, until the route choice shows after the last section.
TEST(CommonRouteEndToEndTest, AutoplayFromTheStartScreenThroughTheCommonRouteReachesTheRouteChoice) {
    if (!fs::exists(game_process::GameExecutable())) GTEST_SKIP() << "the game executable is not built";
    const fs::path folder = fs::temp_directory_path() / ("common-route-e2e-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    const fs::path data = folder / "data";

    // The first visit: the tour and CP01_SE01, which is free.
    int status = game_process::Run(folder, "--no-render --language en " + game_process::NEW_PLAYER_TOUR + "--autoplay --exit-at-end --frames 40000");
    ASSERT_TRUE(game_process::ExitedCleanly(status)) << "see " << folder / "log.txt";

    // Tickets for every later section.
    std::string account = game_process::ReadText(data / "playerAcRecord.dat");
    account = std::regex_replace(account, std::regex(R"("storyTicketAmount":\d+)"), R"("storyTicketAmount":99)");
    std::ofstream(data / "playerAcRecord.dat") << account;

    // The next day: the start screen, the menu's start button, then every offer, ticket
    // question and loading screen taken as they come.
    const fs::path transcript = folder / "transcript.txt";
    status = game_process::Run(folder, "--no-render --language en --tap StartButton@8 --tap StartGameButton@10 "
                                       "--keep-pressing ConfirmButton --keep-pressing ContinueButton --autoplay "
                                       "--exit-at-route-choice --transcript '" + transcript.string() + "' --frames 2000000");
    ASSERT_TRUE(game_process::ExitedCleanly(status)) << "see " << folder / "log.txt";
    const std::vector<std::string> log = game_process::ReadLines(folder / "log.txt");
    std::vector<std::string> finished;
    for (std::size_t i = 1; i < COMMON_ROUTE_AUTOPLAY_PATH.size(); ++i) finished.push_back("[info] Finsih chapter " + COMMON_ROUTE_AUTOPLAY_PATH[i]);
    game_process::ExpectInOrder(log, finished);
    game_process::ExpectInOrder(log, {"[info] Route choice: 5 19/15 open, 6 13/22 locked, 7 10/8 open, 10 10/5 open.",
                                      "[info] --exit-at-end: the story has ended and the route choice shows; quitting."});
    game_process::ExpectNoErrors(log);
    const std::string chapters = game_process::ReadText(data / "chapterRecord.dat");
    EXPECT_TRUE(game_process::Has(chapters, R"({"chapterID":{"chapter":4,"section":17},"isAvailable":true,"isFinish":true)")) << chapters;
    // Sections off the path were never played.
    EXPECT_FALSE(game_process::Has(chapters, R"({"chapterID":{"chapter":1,"section":6},"isAvailable":true)")) << chapters;
    if (!::testing::Test::HasFailure()) fs::remove_all(folder);
}

} // namespace
