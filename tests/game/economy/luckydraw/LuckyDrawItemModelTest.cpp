/*
 * Checks how prize files turn into the table that the lucky draw uses. The first tests parse one
 * JSON text at a time and expect either a model or a null result with the reason in `problem`. The
 * others go through the asset system: they write a temporary content folder with a catalog, point
 * an AssetSystem at it, begin capturing the log and load the table. The last test reads the game's
 * own content directory instead, so it needs the built content to be present.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "economy/luckydraw/LuckyDrawItemModel.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "support/LogCapture.h"

using engine::LogLevel;

namespace {

constexpr const char* LUCKY_DRAW_GOOD_PRIZE =
    R"({"itemType": 0, "quantity": 20, "probability": 15, "icon": "art/ui/luckydraw/Diamonds_020.png",
        "ballSprite": "art/ui/luckydraw/Ball_Teal.png", "description": "LUCKY_DRAW_ITEM_DIAMOND"})";

// A content folder of its own with one catalog listing `files` (name -> text) as prizes, in order.
struct LuckyDrawContentFolder {
    std::filesystem::path root;

    explicit LuckyDrawContentFolder(const std::vector<std::pair<std::string, std::string>>& files) {
        // The process id keeps test programs running at the same time apart. Within one process
        // the path is the same each time, so only one of these folders may exist at once.
        root = std::filesystem::temp_directory_path() / ("luckydraw-content-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left behind.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        std::string catalog = R"({"assets": [)";
        for (std::size_t i = 0; i < files.size(); ++i) {
            // The stream is a temporary, so the file is written out and closed at the end of this
            // statement, before anything loads it.
            std::ofstream(root / files[i].first) << files[i].second;
            // The comma goes before every entry but the first, which keeps the JSON valid; no
            // files at all gives an empty `assets` list. Names are inserted as they stand, so they
            // must need no JSON escaping.
            catalog += (i ? "," : "") + std::string(R"({"address": "Prize/)") + files[i].first +
                       R"(", "type": "LuckyDrawItemModel", "file": ")" + files[i].first +
                       R"(", "labels": ["LuckyDrawItemModel"]})";
        }
        std::ofstream(root / "catalog.json") << catalog << "]}";
    }
    ~LuckyDrawContentFolder() {
        // With an error code the removal reports failure instead of throwing; an exception leaving
        // a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

} // namespace

// The number 0 in the text becomes DIAMOND. The picture paths are compared as text only, without
// asking whether the files exist.
TEST(LuckyDrawItemModelTest, AFileReadsIntoAPrize) {
    std::string problem;
    auto model = LuckyDrawItemModel::Read(LUCKY_DRAW_GOOD_PRIZE, "prize.json", problem);
    ASSERT_NE(model, nullptr) << problem;
    EXPECT_EQ(model->ItemType(), LuckyDrawItemModel::Type::DIAMOND);
    EXPECT_EQ(model->Quantity(), 20);
    EXPECT_EQ(model->Probability(), 15);
    EXPECT_EQ(model->Description(), "LUCKY_DRAW_ITEM_DIAMOND");
    EXPECT_EQ(model->IconPath(), "art/ui/luckydraw/Diamonds_020.png");
    EXPECT_EQ(model->BallSpritePath(), "art/ui/luckydraw/Ball_Teal.png");
    EXPECT_STREQ(LuckyDrawItemModel::TypeName(model->ItemType()), "DIAMOND");
}

// Each refused text breaks a single rule, so the expected reason is the only one that applies. The
// limits differ: a probability of 0 is accepted but a quantity of 0 is not. The accepted texts
// also show that itemType, the pictures and the description may be left out.
TEST(LuckyDrawItemModelTest, AFileThatCannotBeDrawnIsRefusedWithItsNameAndWhy) {
    struct Case {
        const char* text;
        const char* why; // empty: the prize loads
    };
    const Case cases[] = {
        {R"({"quantity": 5, "probability": -1})", "probability -1 is below 0"},
        {R"({"quantity": 0, "probability": 10})", "quantity 0 is below 1"},
        {R"({"quantity": -3, "probability": 10})", "quantity -3 is below 1"},
        {R"({"itemType": 2, "quantity": 5, "probability": 10})", "itemType 2 is no prize kind (0 = DIAMOND)"},
        {R"({"quantity": 5, "probability": 0})", ""}, // shown in the table, never drawn
        {R"({"quantity": 1, "probability": 10})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string problem;
        auto model = LuckyDrawItemModel::Read(c.text, "prizes/bad.json", problem);
        if (std::string(c.why).empty()) {
            EXPECT_NE(model, nullptr) << problem;
        } else {
            EXPECT_EQ(model, nullptr);
            // The whole message is compared, so a change to its wording, including the ending
            // shared by all reasons, must be made here too.
            EXPECT_EQ(problem, std::string("prizes/bad.json: ") + c.why + "; the prize is left out of the lucky draw");
        }
    }
    std::string problem;
    EXPECT_EQ(LuckyDrawItemModel::Read("{not json", "prizes/broken.json", problem), nullptr);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. What follows the file name is left open.
    EXPECT_EQ(problem.rfind("prizes/broken.json: ", 0), 0u) << problem;
}

// Good and bad files alternate, so a refused one must leave no gap: second.json is third in the
// catalog but lands at index 1. The errors come in catalog order as well.
TEST(LuckyDrawItemModelTest, TheTableKeepsCatalogOrderAndLeavesBadPrizesOutWithOneErrorEach) {
    LuckyDrawContentFolder content({{"first.json", R"({"quantity": 5, "probability": 40})"},
                                    {"negative.json", R"({"quantity": 10, "probability": -5})"},
                                    {"second.json", R"({"quantity": 20, "probability": 60})"},
                                    {"empty.json", R"({"quantity": 0, "probability": 5})"}});
    engine::AssetSystem assets;
    ASSERT_TRUE(assets.SetContentRoot(content.root));
    // Begun after the content root is set, so that only messages from loading the table are
    // counted.
    testing_support::LogCapture log;
    const auto table = LuckyDrawItemModel::LoadTable(assets);

    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0]->Quantity(), 5);
    EXPECT_EQ(table[1]->Quantity(), 20);
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("negative.json: probability -5 is below 0"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("empty.json: quantity 0 is below 1"), std::string::npos) << errors[1];
}

// A catalog without prizes is no failure: the caller gets an empty table and a single warning.
TEST(LuckyDrawItemModelTest, ContentWithoutPrizesGivesAnEmptyTable) {
    LuckyDrawContentFolder content({});
    engine::AssetSystem assets;
    assets.SetContentRoot(content.root);
    testing_support::LogCapture log;
    EXPECT_TRUE(LuckyDrawItemModel::LoadTable(assets).empty());
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}

// The shipped table: six diamond prizes whose weights sum to 100, so the chances shown
// ("40%") are the true ones, each with pictures the content build made.
TEST(LuckyDrawItemModelTest, TheShippedTableShowsTrueChancesAndHasItsPictures) {
    engine::AssetSystem assets;
    ASSERT_TRUE(assets.SetContentRoot(engine::Assets::ContentDirFromEnvironment()));
    testing_support::LogCapture log;
    const auto table = LuckyDrawItemModel::LoadTable(assets);
    // A prize left out is logged as an error, so this names the cause before the size check below
    // fails.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    ASSERT_EQ(table.size(), 6u);
    int sum = 0;
    // Starting from 0 with a strict comparison, the first quantity must be at least 1 and no two
    // prizes may be equal.
    int previous = 0;
    for (const auto& prize : table) {
        SCOPED_TRACE(prize->IconPath());
        sum += prize->Probability();
        EXPECT_GT(prize->Quantity(), previous) << "listed from the smallest prize up";
        previous = prize->Quantity();
        EXPECT_TRUE(std::filesystem::exists(engine::Assets::ContentDirFromEnvironment() / prize->IconPath()));
        EXPECT_TRUE(std::filesystem::exists(engine::Assets::ContentDirFromEnvironment() / prize->BallSpritePath()));
    }
    EXPECT_EQ(sum, 100);
}
