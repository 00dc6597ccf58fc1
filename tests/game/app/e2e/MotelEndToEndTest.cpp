#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {

int MotelCountOf(const std::vector<std::string>& log, const std::string& prefix) {
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

// A player who has played the first section walks from the main menu into the motel,
// closes its tutorial, starts the first operation (15 minutes) and quits. An hour later
// by the game's clock they come back: the operation pays on entry, the reward shows and
// is collected, and the save files hold the coins, the experience, the gifts and no
// pending operation.
TEST(MotelEndToEndTest, AnOperationStartedBeforeQuittingPaysOnceWhenThePlayerComesBackLater) {
    if (!fs::exists(game_process::GameExecutable())) GTEST_SKIP() << "the game executable is not built";
    const fs::path folder = fs::temp_directory_path() / ("motel-e2e-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    const fs::path data = folder / "data";

    int status = game_process::Run(folder, "--no-render --language en " + game_process::NEW_PLAYER_TOUR +
                                               "--autoplay --exit-at-end --frames 40000");
    ASSERT_TRUE(game_process::ExitedCleanly(status)) << "see " << folder / "log.txt";

    // The menu's motel tour (three notices), the motel button, the motel's own tutorial, start.
    status = game_process::Run(folder, "--no-render --language en --tap StartButton@8 --tap ConfirmButton@11 "
                                       "--tap ConfirmButton@12 --tap ConfirmButton@13 --tap MotelButton@15 "
                                       "--tap TutorialCloseButton@18 --tap OperationStartButton@19 --frames 1260");
    ASSERT_TRUE(game_process::ExitedCleanly(status)) << "see " << folder / "log.txt";
    std::vector<std::string> log = game_process::ReadLines(folder / "log.txt");
    game_process::ExpectInOrder(log, {"[info] MainMenuScene loaded.", "[info] Tapping MotelButton.",
                                      "[info] BreedingScene loaded.", "[info] Tapping OperationStartButton.",
                                      "[info] Operation id[1] started."});
    game_process::ExpectNoErrors(log);
    EXPECT_TRUE(game_process::Has(game_process::ReadText(data / "breedingOperationRecord.dat"), R"("pendingOperationID":1)"));
    const std::string accountBefore = game_process::ReadText(data / "playerAcRecord.dat");
    EXPECT_TRUE(game_process::Has(accountBefore, R"("coinAmount":0,)")) << accountBefore;

    const fs::path picture = folder / "reward.png";
    status = game_process::Run(folder, "--no-render --language en --clock-offset 1 --tap StartButton@8 "
                                       "--tap MotelButton@11 --tap RewardCloseButton@14 --frames 960 --screenshot '" +
                                           picture.string() + "'");
    ASSERT_TRUE(game_process::ExitedCleanly(status)) << "see " << folder / "log.txt";
    log = game_process::ReadLines(folder / "log.txt");
    game_process::ExpectInOrder(log, {"[info] The wall clock is moved by 1 hours.", "[info] Tapping MotelButton.",
                                      "[info] BreedingScene loaded.", "[info] Operation completed",
                                      "[info] Tapping RewardCloseButton."});
    game_process::ExpectNoErrors(log);
    EXPECT_EQ(MotelCountOf(log, "[info] Operation completed"), 1);

    const std::string account = game_process::ReadText(data / "playerAcRecord.dat");
    EXPECT_TRUE(game_process::Has(account, R"("coinAmount":60,)")) << account;
    EXPECT_TRUE(game_process::Has(account, R"("motelLv":1,"motelCurrentExp":100)")) << account;
    EXPECT_TRUE(game_process::Has(game_process::ReadText(data / "breedingOperationRecord.dat"),
                                  R"({"pendingOperationStartTime":"","pendingOperationID":-1})"));
    // The gifts need the gift catalogue in the content; without it the motel says so and pays the rest.
    const fs::path catalogue = game_process::GameExecutable().parent_path().parent_path() / "content" / "economy" /
                               "gifting" / "catalog.json";
    const std::string gifts = game_process::ReadText(data / "characterGiftingRecord.dat");
    if (fs::exists(catalogue)) {
        EXPECT_EQ(MotelCountOf(log, "[info] Operation rewarded item["), 2);
        EXPECT_TRUE(game_process::Has(gifts, R"("quantity")")) << gifts;
    } else {
        EXPECT_EQ(MotelCountOf(log, "[info] Operation rewarded item["), 0);
        EXPECT_TRUE(std::find(log.begin(), log.end(),
                              "[warning] The motel found no gift item catalogue (label GiftingItemModel); operations "
                              "draw no items.") != log.end());
    }
    EXPECT_TRUE(fs::exists(picture));
    if (!::testing::Test::HasFailure()) fs::remove_all(folder);
}

} // namespace
