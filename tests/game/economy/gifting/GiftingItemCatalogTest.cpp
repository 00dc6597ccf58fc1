/*
 * Loads the gift item catalogue into a bare scene and checks which items it takes, in what order,
 * and what it logs about the rest. One test reads the shipped content, one writes a small content
 * folder of its own, and one clears the content altogether. Assets are global, so the fixture
 * resets them before and after each test to keep a replaced catalogue from reaching the next one.
 * Warnings and errors are collected from the log as the evidence for rejected items.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "economy/gifting/GiftingItemCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

struct GiftingCatalogShippedItem {
    int itemID;
    int giftingExp;
    int rarity;
    const char* icon;
};

struct GiftingCatalogTest : ::testing::Test {
    engine::SceneManager scenes;
    engine::Scene* scene = nullptr;
    std::vector<std::string> problems;
    engine::Connection logLines;

    void SetUp() override {
        engine::Assets::Reset();
        scenes.RegisterScene("Catalog", [](engine::Scene&) {});
        scene = scenes.LoadScene("Catalog");
        // Keeps warnings and anything more severe, which relies on LogLevel being ordered by
        // severity.
        logLines = engine::Log::OnLine().Subscribe([this](engine::LogLevel level, const std::string& line) {
            if (level >= engine::LogLevel::Warning) problems.push_back(line);
        });
    }
    void TearDown() override {
        // Disconnected first, because the handler writes into this fixture and unloading may still
        // log.
        logLines.Disconnect();
        scenes.UnloadAll();
        engine::Assets::Reset();
    }

    // The component belongs to the scene, so the pointer and the reference from Models() can be
    // used until TearDown unloads it.
    GiftingItemCatalog* LoadCatalog() {
        auto* catalog = scene->CreateGameObject("Catalog")->AddComponent<GiftingItemCatalog>();
        catalog->Load();
        return catalog;
    }
    // Matches part of a line, so a test need not know what the log puts before or after the
    // message.
    bool Logged(const std::string& part) const {
        for (const std::string& line : problems) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(GiftingCatalogTest, ShipsTwelveItemsWithTheirExperienceRarityAndRasterisedIcon) {
    const GiftingCatalogShippedItem expected[] = {
        {1, 10, 1, "WildflowerPosy"},     {2, 10, 1, "DesertSageTea"},   {3, 10, 1, "MotelPostcard"},
        {4, 15, 1, "CactusCandy"},        {5, 20, 2, "VinylRecord"},     {6, 20, 2, "GuitarPicks"},
        {7, 20, 2, "WrenchKeyring"},      {8, 25, 2, "FountainPen"},     {9, 35, 3, "TurquoiseBracelet"},
        {10, 35, 3, "StarChartPrint"},    {11, 50, 4, "NeonLetterA"},    {12, 50, 4, "RosasRecipeBook"},
    };
    const std::vector<const GiftingItemModel*>& models = LoadCatalog()->Models();
    // Must stop the test on a mismatch, since the loop indexes expected by the size of models.
    ASSERT_EQ(models.size(), std::size(expected));
    for (std::size_t i = 0; i < models.size(); ++i) {
        SCOPED_TRACE(expected[i].icon);
        EXPECT_EQ(models[i]->ItemID(), expected[i].itemID);
        EXPECT_EQ(models[i]->GiftingExp(), expected[i].giftingExp);
        EXPECT_EQ(models[i]->Rarity(), expected[i].rarity);
        const std::string picture = GiftingItemCatalog::PicturePath(*models[i]);
        EXPECT_EQ(picture, std::string("art/ui/items/") + expected[i].icon + ".png");
        EXPECT_TRUE(std::filesystem::exists(engine::Assets::ContentDirFromEnvironment() / picture)) << picture;
    }
    // The message is evaluated only when the check fails, and then problems has at least one line,
    // so front() is valid.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// A content folder of its own: a good item, a second item with the same id, an item with
// negative experience and one more good item after them.
TEST_F(GiftingCatalogTest, LeavesOutARepeatedIdAndANegativeExperienceNamingTheirFiles) {
    // The process id keeps test runs that happen at the same time out of each other's folder.
    const std::filesystem::path content =
        std::filesystem::temp_directory_path() / ("gifting-catalog-" + std::to_string(::getpid()));
    std::filesystem::remove_all(content);
    std::filesystem::create_directories(content);
    struct File {
        const char* name;
        const char* json;
    };
    // The order matters: of two items with the same id the earlier one stays, so again.json must
    // follow first.json. The last item has zero experience and no itemSprite and is still
    // accepted; only a value below zero is refused.
    const File files[] = {
        {"first.json", R"({"itemID": 1, "giftingExp": 10, "rarity": 1, "itemSprite": "art/a.svg"})"},
        {"again.json", R"({"itemID": 1, "giftingExp": 99, "rarity": 1})"},
        {"negative.json", R"({"itemID": 2, "giftingExp": -5, "rarity": 1})"},
        {"last.json", R"({"itemID": 3, "giftingExp": 0, "rarity": 2})"},
    };
    std::string catalog = R"({"assets": [)";
    for (const File& file : files) {
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before the catalogue is read.
        std::ofstream(content / file.name) << file.json;
        // Before the first entry the text ends in '[' and no comma is added; after an entry it
        // ends in '}' and one is.
        if (catalog.back() == '}') catalog += ",";
        catalog += std::string(R"({"address": "Test/)") + file.name + R"(", "type": "GiftingItemModel", "file": ")" + file.name +
                   R"(", "labels": ["GiftingItemModel"]})";
    }
    std::ofstream(content / "catalog.json") << catalog << "]}";
    // Without this the shipped items would still be listed and the count below would not be 2.
    engine::Assets::System().Catalog().Clear();
    ASSERT_TRUE(engine::Assets::System().AddCatalog(content / "catalog.json", content));

    const std::vector<const GiftingItemModel*>& models = LoadCatalog()->Models();
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->ItemID(), 1);
    EXPECT_EQ(models[0]->GiftingExp(), 10); // the first of the two stays
    EXPECT_EQ(models[1]->ItemID(), 3);
    EXPECT_TRUE(Logged("again.json: gift item id 1 is already in the catalogue"));
    EXPECT_TRUE(Logged("negative.json: gift item 2 has a negative gifting experience (-5)"));
    std::filesystem::remove_all(content);
}

TEST_F(GiftingCatalogTest, AContentWithoutItemsGivesAnEmptyCatalogueAndOneWarning) {
    engine::Assets::System().Catalog().Clear();
    // Having no items is not a failure of Load: the component is still there and its list is
    // simply empty.
    EXPECT_TRUE(LoadCatalog()->Models().empty());
    EXPECT_TRUE(Logged("The content has no gift items"));
}

} // namespace
