/*
 * Drives the game executable through four runs over one save folder, each starting from the
 * records the run before left on disk. The runs play the first section, start a motel operation,
 * collect its reward with the clock moved forward, and finally draw and give a gift. After each
 * run the test reads the log for what happened, and after the later ones the save files for what
 * was kept. Item and character ids for the last run's taps come from the third run's records, so
 * the runs cannot be reordered.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {

// Counts the lines that begin with the prefix: rfind with position 0 can match only at the very
// start. The rest of the line is free, so "[info] Operation rewarded item[" counts rewards
// whatever the item is.
int MotelCountOf(const std::vector<std::string>& log, const std::string& prefix) {
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

// A player who has played the first section walks from the main menu into the motel,
// closes its tutorial, starts the first operation (15 minutes) and quits. An hour later
// by the game's clock they come back: the operation pays on entry, the reward shows and
// is collected, and the save files hold the coins, the experience, the gifts and no
// pending operation. Then a lucky draw paid by an advert, and one gift given to a friend.
TEST(MotelEndToEndTest, AnOperationPaysOnceAfterARestartThenALuckyDrawAndAGiftReachTheRecords) {
    if (!fs::exists(game_process::GameExecutable())) GTEST_SKIP() << "the game executable is not built";
    const fs::path folder = fs::temp_directory_path() / ("motel-e2e-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    const fs::path data = folder / "data";

    // Plays the first section to its end, which gives the save folder the friend that the gift at
    // the end of the test needs.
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
    // The operation has to be on disk by now, since the next run is a new process and knows it
    // only from this record.
    EXPECT_TRUE(game_process::Has(game_process::ReadText(data / "breedingOperationRecord.dat"), R"("pendingOperationID":1)"));
    const std::string accountBefore = game_process::ReadText(data / "playerAcRecord.dat");
    // Starting from zero means the 60 coins found after the next run all come from the operation.
    EXPECT_TRUE(game_process::Has(accountBefore, R"("coinAmount":0,)")) << accountBefore;

    const fs::path picture = folder / "reward.png";
    // An offset of 1 is one hour, well past the operation's 15 minutes. The tour's notices were
    // closed in the run before, so no ConfirmButton taps are needed on the way to the motel.
    status = game_process::Run(folder, "--no-render --language en --clock-offset 1 --tap StartButton@8 "
                                       "--tap MotelButton@11 --tap RewardCloseButton@14 --frames 960 --screenshot '" +
                                           picture.string() + "'");
    ASSERT_TRUE(game_process::ExitedCleanly(status)) << "see " << folder / "log.txt";
    log = game_process::ReadLines(folder / "log.txt");
    game_process::ExpectInOrder(log, {"[info] The wall clock is moved by 1 hours.", "[info] Tapping MotelButton.",
                                      "[info] BreedingScene loaded.", "[info] Operation completed",
                                      "[info] Tapping RewardCloseButton."});
    game_process::ExpectNoErrors(log);
    // A single completion line shows that the operation paid once and not again during the visit.
    EXPECT_EQ(MotelCountOf(log, "[info] Operation completed"), 1);

    const std::string account = game_process::ReadText(data / "playerAcRecord.dat");
    // The comma after the number makes the match exact; without it 600 coins would pass as well.
    EXPECT_TRUE(game_process::Has(account, R"("coinAmount":60,)")) << account;
    EXPECT_TRUE(game_process::Has(account, R"("motelLv":1,"motelCurrentExp":100)")) << account;
    // An empty start time and the id -1 together are how the record says that no operation is
    // pending.
    EXPECT_TRUE(game_process::Has(game_process::ReadText(data / "breedingOperationRecord.dat"),
                                  R"({"pendingOperationStartTime":"","pendingOperationID":-1})"));
    EXPECT_EQ(MotelCountOf(log, "[info] Operation rewarded item["), 2);
    const nlohmann::json gifts = nlohmann::json::parse(game_process::ReadText(data / "characterGiftingRecord.dat"));
    // Both lists must have an entry before [0] is read below: on a const json value, indexing past
    // the end is undefined and does not yield null.
    ASSERT_FALSE(gifts["giftingItemRecordModels"].empty()) << gifts.dump();
    ASSERT_FALSE(gifts["characterGiftingRecordModels"].empty()) << "the first section makes friends: " << gifts.dump();
    EXPECT_TRUE(fs::exists(picture));

    // Back in the menu: a lucky draw paid by the house advert (watched to its end), then
    // one of the motel's gifts for the first friend.
    const int itemID = gifts["giftingItemRecordModels"][0]["itemID"];
    // Taken before the gift is given, as the baseline for the count at the end.
    const int heldBefore = gifts["giftingItemRecordModels"][0]["quantity"];
    const int characterID = gifts["characterGiftingRecordModels"][0]["characterID"];
    // The ids become part of the widget names, so an item id of 3 would be tapped as
    // GiftingItem_3_0. The long gap between the draw at 12.5 and closing the result at 21 gives
    // the advert time to play to its end.
    status = game_process::Run(
        folder, "--no-render --language en --adverts ready --tap StartButton@8 --tap LuckyDrawButton@11 "
                "--tap LuckyDrawDrawButton@12.5 --tap LuckyDrawResultCloseButton@21 --tap LuckyDrawBackButton@22 "
                "--tap GiftingButton@23 --tap GiftingSlot_" + std::to_string(characterID) + "@25 --tap GiftingItem_" +
                    std::to_string(itemID) + "_0@27 --tap GiftingSendButton@28 --tap GiftingConfirmButton@29 --frames 1920");
    ASSERT_TRUE(game_process::ExitedCleanly(status)) << "see " << folder / "log.txt";
    log = game_process::ReadLines(folder / "log.txt");
    game_process::ExpectInOrder(log, {"[info] Tapping LuckyDrawDrawButton.", "[info] Tapping LuckyDrawResultCloseButton.",
                                      "[info] Tapping GiftingConfirmButton."});
    // The prefix stops before the quantity, so the amount may vary but the prize must be diamonds,
    // and there must be one draw only.
    EXPECT_EQ(MotelCountOf(log, "[info] Lucky draw result: [TYPE] DIAMOND, [QUANTITY] "), 1);
    game_process::ExpectNoErrors(log);
    const nlohmann::json after = nlohmann::json::parse(game_process::ReadText(data / "playerAcRecord.dat"));
    EXPECT_EQ(after["luckyDrawQuota"], 4);
    EXPECT_GT(after["diamondAmount"].get<int>(), 0);
    const nlohmann::json given = nlohmann::json::parse(game_process::ReadText(data / "characterGiftingRecord.dat"));
    // Zero stands for an item that is no longer listed. If one was held before, the check passes
    // whether the record keeps the entry with quantity 0 or drops it.
    int held = 0;
    for (const auto& entry : given["giftingItemRecordModels"]) {
        if (entry["itemID"] == itemID) held = entry["quantity"];
    }
    EXPECT_EQ(held, heldBefore - 1) << given.dump();
    const auto& friendRecord = given["characterGiftingRecordModels"][0];
    // Level and experience are joined into one number so that a level-up still counts as progress
    // when the experience starts over: level 1 with 90 gives 1090, level 2 with 10 gives 2010.
    // This holds while the experience within a level stays below 1000.
    EXPECT_GT(friendRecord["giftingLv"].get<int>() * 1000 + friendRecord["giftingLvCurrentExp"].get<int>(),
              gifts["characterGiftingRecordModels"][0]["giftingLv"].get<int>() * 1000 +
                  gifts["characterGiftingRecordModels"][0]["giftingLvCurrentExp"].get<int>())
        << given.dump();
    // A failed ASSERT has already returned by this point, and a failed EXPECT is caught by this
    // condition, so either way the folder stays.
    if (!::testing::Test::HasFailure()) fs::remove_all(folder);
}

} // namespace
