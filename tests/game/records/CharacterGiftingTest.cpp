/*
 * Checks gift experience and inventory rules in three layers: the single character model, the
 * record that holds models and items, and the controller that joins the record to a catalogue of
 * gift items. The first tests build models and records directly and compare state or the exact
 * JSON. The later ones use a fixture that fills an asset's record and attaches a controller to it,
 * then watch what the controller's events report. Items flow from the inventory through a gift
 * into a character's experience, so several tests check both the spent items and the resulting
 * level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CoreTestWorld.h"
#include "engine/storage/Json.h"
#include "records/OwnedEntryJson.h"
#include "records/CharacterGiftingController.h"
#include "records/CharacterGiftingRecordAsset.h"
#include "support/LogCapture.h"

using engine::LogLevel;
using testing_support::LogCapture;

namespace {

// One row of the table: the state before the call, the experience added, and the state expected
// afterwards. The exp values count progress within the current level, not a lifetime total.
struct ExpCase {
    int level, exp, add;
    int expectedLevel, expectedExp;
};

TEST(CharacterGiftingRecordModelTest, ExperienceCrossesLevelsAndStopsAtSix) {
    // Going from level 0 to 1 takes 100 and from 1 to 2 takes 150, so 300 ends at level 2 with 50
    // left. Reaching level 5 takes 1000 in total and the last step 350: 1349 stops at 5 with 349,
    // and one more point gives level 6. At level 6 any surplus is dropped and the progress reads
    // 0. A negative start level behaves like level 0, and the largest int must end at the cap.
    const ExpCase cases[] = {
        {0, 0, 100, 1, 0},   {0, 0, 300, 2, 50}, {0, 0, 99999, 6, 0}, {6, 0, 100, 6, 0},
        {5, 349, 1, 6, 0},   {0, 0, 1349, 5, 349}, {-3, 0, 100, 1, 0}, {0, 0, 2147483647, 6, 0},
    };
    for (const auto& c : cases) {
        CharacterGiftingRecordModel model(5);
        model.SetGiftingLv(c.level);
        model.SetGiftingLvCurrentExp(c.exp);
        model.AddExp(c.add);
        // The inputs are streamed into the message because a failure inside the loop would not
        // otherwise show which row it came from.
        EXPECT_EQ(model.GiftingLv(), c.expectedLevel) << c.level << "/" << c.exp << " + " << c.add;
        EXPECT_EQ(model.GiftingLvCurrentExp(), c.expectedExp) << c.level << "/" << c.exp << " + " << c.add;
    }
    CharacterGiftingRecordModel fresh(7);
    EXPECT_EQ(fresh.GiftingLv(), 0);
    EXPECT_EQ(fresh.GiftingLvCurrentExp(), 0);
}

TEST(CharacterGiftingRecordTest, TheInventoryDropsAnEntryWhenItsLastItemIsUsed) {
    CharacterGiftingRecord record;
    record.AddItem(3, 2);
    record.AddItem(7, 1);
    record.UseItem(3);
    // The first use takes the quantity from 2 to 1, so the entry must still be there. The second
    // use removes the entry itself instead of leaving one with quantity 0.
    EXPECT_TRUE(record.HasItem(3));
    record.UseItem(3);
    EXPECT_FALSE(record.HasItem(3));
    // A lookup of an item that is no longer held gives null, so callers must check before they
    // dereference.
    EXPECT_EQ(record.GetItemRecord(3), nullptr);
    ASSERT_EQ(record.GetAllItem().size(), 1u);
    EXPECT_EQ(record.GetAllItem()[0]->ItemID(), 7);
    record.UseItem(42); // not held: nothing happens
    EXPECT_EQ(engine::Json::Write(record),
              R"({"characterGiftingRecordModels":[],"giftingItemRecordModels":[{"itemID":7,"quantity":1}]})");
}

// Characters and items merge by opposite rules. A character already in the record keeps its state,
// while an item already in the record takes the saved quantity.
TEST(CharacterGiftingRecordTest, LoadingKeepsHeldCharactersButCopiesHeldItems) {
    CharacterGiftingRecord record; // as authored: character 5 at level 2, items 3 x 1 and 4 x 0
    record.AddRecord(CharacterGiftingRecordModel(5));
    record.GetCharacterGiftingRecord(5)->SetGiftingLv(2);
    record.AddItem(3, 1);
    record.AddItem(4, 0);
    // Loading from null must leave the authored content as it is, since the checks below still
    // depend on it.
    record.Load(nullptr);

    CharacterGiftingRecord saved;
    ASSERT_TRUE(engine::Json::Read(
        R"({"characterGiftingRecordModels":[{"characterID":5,"giftingLv":4,"giftingLvCurrentExp":10},)"
        R"({"characterID":6,"giftingLv":1,"giftingLvCurrentExp":20}],)"
        R"("giftingItemRecordModels":[{"itemID":3,"quantity":8},{"itemID":4,"quantity":2},{"itemID":9,"quantity":1}]})",
        saved));
    record.Load(&saved);
    // Character 5 stays at the authored level 2 and does not take the saved 4, while character 6
    // is new and comes over with its progress.
    EXPECT_EQ(record.GetCharacterGiftingRecord(5)->GiftingLv(), 2);
    EXPECT_EQ(record.GetCharacterGiftingRecord(6)->GiftingLvCurrentExp(), 20);
    // The saved quantity replaces the held one: item 3 goes from 1 to 8, not to 9. Item 4 shows
    // that an entry with quantity 0 is updated the same way, without a second entry being added.
    EXPECT_EQ(record.GetItemRecord(3)->Quantity(), 8);
    EXPECT_EQ(record.GetItemRecord(4)->Quantity(), 2);
    EXPECT_EQ(record.GetItemRecord(9)->Quantity(), 1);
    EXPECT_EQ(record.GetAllItem().size(), 3u);
    EXPECT_EQ(record.GetAllRecord().size(), 2u);
}

// A gifting controller in a scene, on an asset whose inventory holds 3 x 2 and 7 x 1.
struct CharacterGiftingControllerTest : CoreTestWorld {
    CharacterGiftingRecordAsset asset;
    GiftingItemModel item3 {3, 40, 1};
    GiftingItemModel item5 {5, 10, 1};
    GiftingItemModel item7 {7, 100, 2};
    GiftingItemModel item9 {9, 1, 3};
    // A plain pointer to the component that SetUp adds to the scene object; the fixture never
    // deletes it.
    CharacterGiftingController* controller = nullptr;
    std::vector<int> readyIDs;
    std::size_t readyCharacters = 0;

    void SetUp() override {
        CoreTestWorld::SetUp();
        CharacterGiftingRecord& record = asset.CharacterGiftingRecord();
        record.AddRecord(CharacterGiftingRecordModel(5));
        record.AddItem(3, 2);
        record.AddItem(7, 1);
        auto* object = scene->CreateGameObject("Gifting");
        controller = object->AddComponent<CharacterGiftingController>(
            &asset, std::vector<const GiftingItemModel*> {&item3, &item5, &item7, &item9});
        // The subscription has to be in place before the first Frame(), or the announcement made
        // at start would be missed. The handler copies the values out so that a test can check
        // them after the frame.
        ready_ = controller->OnRecordReady.Subscribe([this](CharacterGiftingController&, const CharacterGiftingRecordReadyEventArgs& args) {
            readyIDs = args.giftingItemIDs;
            readyCharacters = args.characterGiftingRecordModels.size();
        });
    }

private:
    // Kept as a member because its handler writes into the fixture. It is declared last and so is
    // destroyed before the members above it.
    engine::Connection ready_;
};

TEST_F(CharacterGiftingControllerTest, StartAnnouncesTheFlattenedInventory) {
    Frame();
    // Each unit held becomes one id in the list, so 3 x 2 and 7 x 1 give 3, 3, 7. The total
    // quantity is 3 for the same reason.
    EXPECT_EQ(readyIDs, (std::vector<int> {3, 3, 7}));
    EXPECT_EQ(readyCharacters, 1u);
    EXPECT_EQ(controller->GetTotalItemQuantity(), 3);
}

TEST_F(CharacterGiftingControllerTest, AddingItemsRaisesOneEventWithEveryItem) {
    std::vector<int> added;
    auto connection = controller->OnItemAdded.Subscribe(
        [&](CharacterGiftingController& sender, const ItemAddedEventArgs& args) {
            EXPECT_EQ(&sender, controller);
            // Appending instead of assigning means that a second event carrying the full list
            // would show up as extra ids.
            added.insert(added.end(), args.itemIDs.begin(), args.itemIDs.end());
        });
    controller->AddItem({5, 5, 9});
    EXPECT_EQ(added, (std::vector<int> {5, 5, 9}));
    EXPECT_EQ(asset.CharacterGiftingRecord().GetItemRecord(5)->Quantity(), 2);
    // The fixture starts with 3 units and the call adds 3 more. The repeated id 5 counts twice,
    // both here and in its own entry.
    EXPECT_EQ(controller->GetTotalItemQuantity(), 6);
}

TEST_F(CharacterGiftingControllerTest, GivingSpendsKnownItemsAndRaisesTheCharactersState) {
    LogCapture log;
    // Zeroed first, so a missing event shows up as character 0 instead of as random values.
    CharacterGiftingRecordUpdateEventArgs update {};
    auto connection = controller->OnCharacterRecordUpdate.Subscribe(
        [&](CharacterGiftingController&, const CharacterGiftingRecordUpdateEventArgs& args) { update = args; });
    controller->GiftItemToCharacter(5, {3, 3, 42, 7});
    EXPECT_EQ(update.characterID, 5);
    EXPECT_EQ(update.giftingLv, 1);           // 40 + 40 + 100 = 180: level 1 takes 100
    EXPECT_EQ(update.giftingLvCurrentExp, 80);
    EXPECT_FALSE(asset.CharacterGiftingRecord().HasItem(3));
    EXPECT_FALSE(asset.CharacterGiftingRecord().HasItem(7));
    EXPECT_TRUE(asset.CharacterGiftingRecord().GetAllItem().empty());
    EXPECT_TRUE(log.lines.empty()); // unknown ids are skipped silently
}

TEST_F(CharacterGiftingControllerTest, CatalogueLookupsWarnOnlyForASingleUnknownItem) {
    LogCapture log;
    EXPECT_EQ(controller->GetGiftingItem(7), &item7);
    EXPECT_EQ(controller->GetGiftingItem(42), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot find item with id: 42"));
    // Ids may repeat and each one counts: 40 + 40 + 100 = 180, with the unknown 42 adding nothing.
    // This sums catalogue values and does not spend any items.
    EXPECT_EQ(controller->GetItemsTotalExp({3, 3, 7, 42}), 180);
    // Compares pointers: the controller hands out the record's own model, so a change made through
    // it changes the record.
    EXPECT_EQ(controller->GetRecordByID(5), asset.CharacterGiftingRecord().GetCharacterGiftingRecord(5));
    EXPECT_EQ(controller->GetRecordByID(6), nullptr);
}

TEST_F(CharacterGiftingControllerTest, GiftsToACharacterWithoutARecordAreRefusedAndCostNothing) {
    LogCapture log;
    int updates = 0;
    auto connection = controller->OnCharacterRecordUpdate.Subscribe(
        [&](CharacterGiftingController&, const CharacterGiftingRecordUpdateEventArgs&) { ++updates; });
    // Character 6 has no model. The check must come before any item is spent, so item 3 stays at
    // 2, no update is raised and exactly one warning is logged.
    controller->GiftItemToCharacter(6, {3});
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(asset.CharacterGiftingRecord().GetItemRecord(3)->Quantity(), 2);
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}

} // namespace
