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

// A new player plays the first section, which shows CG_CP01_01 (the story records it as
// seen). With coins in the account they open the gallery from the main menu the next
// day, pay the picture's 30 coins and look at it full-screen.
TEST(GalleryEndToEndTest, APlayerWhoMetACGInTheStoryPaysForItOnceAndViewsItInTheGallery) {
    if (!fs::exists(game_process::GameExecutable())) GTEST_SKIP() << "the game executable is not built";
    const fs::path folder = fs::temp_directory_path() / ("gallery-e2e-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    const fs::path data = folder / "data";

    int status = game_process::Run(folder, "--no-render --language en " + game_process::NEW_PLAYER_TOUR + "--autoplay --exit-at-end --frames 40000");
    ASSERT_TRUE(game_process::ExitedCleanly(status)) << "see " << folder / "log.txt";
    std::string chapters = game_process::ReadText(data / "chapterRecord.dat");
    ASSERT_TRUE(game_process::Has(chapters, R"("cgRecordModels":[{"id":"CG_CP01_01","isAvailable":false}])")) << chapters;

    // The account as the motel would have left it: 100 coins.
    std::string account = game_process::ReadText(data / "playerAcRecord.dat");
    account = std::regex_replace(account, std::regex(R"("coinAmount":\d+)"), R"("coinAmount":100)");
    std::ofstream(data / "playerAcRecord.dat") << account;

    // The motel tour's three notices, the gallery, the common route, the tile (it asks
    // for 30 coins), yes, and the tile again: full-screen.
    const fs::path picture = folder / "gallery.png";
    const std::string taps =
        "--tap StartButton@8 --tap ConfirmButton@11 --tap ConfirmButton@12 --tap ConfirmButton@13 --tap GalleryButton@15 "
        "--tap GalleryCategory_0@17 --tap GalleryItem_CG_CP01_01@19 --tap ConfirmButton@21 --tap GalleryItem_CG_CP01_01@23 ";
    status = game_process::Run(folder, "--no-render --language en " + taps + "--frames 1560 --screenshot '" +
                                           picture.string() + "'");
    ASSERT_TRUE(game_process::ExitedCleanly(status)) << "see " << folder / "log.txt";
    const std::vector<std::string> log = game_process::ReadLines(folder / "log.txt");
    game_process::ExpectInOrder(log, {"[info] MainMenuScene loaded.", "[info] Tapping GalleryButton.",
                                       "[info] Tapping GalleryCategory_0.", "[info] Tapping GalleryItem_CG_CP01_01.",
                                       "[info] Tapping ConfirmButton.", "[info] Set CG[CG_CP01_01] available",
                                       "[info] Tapping GalleryItem_CG_CP01_01."});
    for (const std::string& line : log) EXPECT_EQ(line.rfind("[error]", 0), std::string::npos) << line;
    EXPECT_EQ(std::count(log.begin(), log.end(), "[info] Set CG[CG_CP01_01] available"), 1);
    chapters = game_process::ReadText(data / "chapterRecord.dat");
    EXPECT_TRUE(game_process::Has(chapters, R"({"id":"CG_CP01_01","isAvailable":true})")) << chapters;
    EXPECT_TRUE(game_process::Has(game_process::ReadText(data / "playerAcRecord.dat"), R"("coinAmount":70)"));
    EXPECT_TRUE(fs::exists(picture));
    if (!::testing::Test::HasFailure()) fs::remove_all(folder);
}

} // namespace
