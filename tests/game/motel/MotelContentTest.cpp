/*
 * Checks how MotelContent links operation models to the gift items they can give. The first test
 * feeds in handmade JSON with unusable pools and expects them removed with a warning each, while
 * the operations themselves stay. The second loads the shipped content and compares each level
 * with the one below it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "motel/BreedingOperationModel.h"
#include "motel/MotelContent.h"
#include "records/GiftingItemModel.h"
#include "support/LogCapture.h"

using engine::LogLevel;

namespace {

// Uses EXPECT and not ASSERT, because ASSERT can only be used in functions that return void. On a
// parse failure the JSON is printed and the model is still returned.
std::shared_ptr<BreedingOperationModel> MotelContentModelFrom(const std::string& json) {
    auto model = std::make_shared<BreedingOperationModel>();
    EXPECT_TRUE(engine::Json::Read(json, *model)) << json;
    return model;
}

} // namespace

TEST(MotelContentTest, PoolsThatCannotBeDrawnAreLeftOutAndMissingLevelsAreNamed) {
    std::vector<std::shared_ptr<GiftingItemModel>> items;
    // Ids 1, 2 and 3 are the known items, which makes 42 and 77 in the pools below unknown.
    for (int id : {1, 2, 3}) items.push_back(std::make_shared<GiftingItemModel>(id, 10));
    std::vector<std::shared_ptr<BreedingOperationModel>> operations = {
        MotelContentModelFrom(R"({"id":1,"minute":15,"coin":60,"itemQuota":2,"weightedItemPool":[
            {"weight":70,"itemIDs":[1,2]},{"weight":-5,"itemIDs":[3]},{"weight":30,"itemIDs":[3,42]},
            {"weight":10,"itemIDs":[]},{"weight":20,"itemIDs":[77]}]})"),
        MotelContentModelFrom(R"({"id":2,"hour":1,"coin":90,"itemQuota":3})"),
    };
    // Must exist before Use runs, since the warnings are written during that call.
    testing_support::LogCapture log;
    MotelContent content;
    content.Use(items, operations);

    const BreedingOperationModel& first = *content.Operations()[0];
    EXPECT_EQ(first.duration(), std::chrono::minutes{15});
    // Of five pools the first and third remain: the others have a negative weight, no items, or a
    // single unknown item.
    ASSERT_EQ(first.ItemPool().size(), 2u) << "the pools with a usable weight and at least one known item";
    EXPECT_EQ(first.ItemPool()[0].GiftingItemModels().size(), 2u);
    ASSERT_EQ(first.ItemPool()[1].GiftingItemModels().size(), 1u) << "the unknown id is dropped, the pool kept";
    EXPECT_EQ(first.ItemPool()[1].GiftingItemModels()[0]->ItemID(), 3);
    // 70 + 30: the weights of removed pools no longer count, so every draw up to the total lands
    // in a pool that has items.
    EXPECT_EQ(first.TotalWeight(), 100);
    // Pools are numbered from 0 by their place in the JSON, not by their place after removal: pool
    // 2 here is ItemPool()[1] above. Pool 4 gives two lines, first for its unknown item, then for
    // being empty.
    for (const char* line : {"Operation id[1] pool 1: weight -5 is below 0; the pool is left out.",
                             "Operation id[1] pool 2: no gift item with id[42]; it is left out.",
                             "Operation id[1] pool 3 has no item to draw; the pool is left out.",
                             "Operation id[1] pool 4: no gift item with id[77]; it is left out.",
                             "Operation id[1] pool 4 has no item to draw; the pool is left out."}) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, line)) << line;
    }
    EXPECT_TRUE(content.Operations()[1]->ItemPool().empty()) << "nothing to draw, still an operation";
    for (int level = 3; level <= 7; ++level) {
        const std::string line = "No operation model with id[" + std::to_string(level) + "]: motel level " +
                                 std::to_string(level) + " has no operation.";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, line)) << line;
    }
    // Five lines about pools and five about levels 3 to 7. The exact count also shows that an
    // operation without any pool raises no warning.
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 10u);
}

TEST(MotelContentTest, TheShippedOperationsGrowWithTheMotelLevel) {
    MotelContent content;
    content.Load();
    std::vector<const BreedingOperationModel*> operations = content.Operations();
    ASSERT_EQ(operations.size(), 7u);
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE(level);
        // Levels count from 1 and the list from 0, so level 1 is at index 0.
        const BreedingOperationModel& operation = *operations[static_cast<std::size_t>(level - 1)];
        EXPECT_EQ(operation.Id(), level);
        // An assertion that stops the test, because front() below needs at least one pool.
        ASSERT_FALSE(operation.ItemPool().empty());
        // Twice the weight above half the total means a share above a quarter: with a total of
        // 100, at least 26.
        EXPECT_GT(operation.ItemPool().front().Weight() * 2, operation.TotalWeight() / 2)
            << "common items make more than a quarter of the draws";
        if (level == 1) continue;
        const BreedingOperationModel& below = *operations[static_cast<std::size_t>(level - 2)];
        // Duration and coins must rise with each level, while the item quota may stay the same.
        EXPECT_GT(operation.duration(), below.duration());
        EXPECT_GT(operation.Coin(), below.Coin());
        EXPECT_GE(operation.ItemQuota(), below.ItemQuota());
        // Compares two shares by cross-multiplying, which avoids integer division: 50 of 100 after
        // 60 of 100 gives 5000 <= 6000.
        EXPECT_LE(operation.ItemPool().front().Weight() * below.TotalWeight(),
                  below.ItemPool().front().Weight() * operation.TotalWeight())
            << "common items weigh less as the motel grows";
    }
    EXPECT_EQ(operations.front()->duration(), std::chrono::minutes{15});
    EXPECT_EQ(operations.back()->duration(), std::chrono::hours{8});
}
