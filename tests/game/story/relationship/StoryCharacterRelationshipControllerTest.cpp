/*
 * Checks what the relationship controller does around a change: the event it raises, the gifting
 * record it gives and the sums it returns. Most tests put Lua calls into conversations, build the
 * world and play them, so a change travels from script through the Lua functions to the controller
 * and the record. Conversations must be added before Build(), which loads the database, and
 * Listen() must follow it, because it needs the controller.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/story/relationship/RelationshipWorld.h"

namespace {

struct RelationshipControllerTest : RelationshipWorld {
    std::vector<RelationshipAddedEventArgs> announced;
    engine::Connection connection;

    // The handler accepts a match with either kind's sum, because the same event reports common
    // and individual changes.
    void Listen() {
        connection = controller->OnRelationshipAdded.Subscribe(
            [this](StoryCharacterRelationshipController& sender, const RelationshipAddedEventArgs& args) {
                EXPECT_EQ(&sender, controller);
                // Raised after the record holds the change.
                EXPECT_TRUE(args.relationshipSum == Record().GetCommonRelationshipSum(args.actorID) ||
                            args.relationshipSum == Record().GetIndividualRelationshipSum(args.actorID));
                announced.push_back(args);
            });
    }
    const CharacterGiftingRecord& Gifting() { return giftingRecord.CharacterGiftingRecord(); }
};

TEST_F(RelationshipControllerTest, EveryChangeIsAnnouncedWithTheChangeAndTheNewSum) {
    AddConversation(1, {"IncCommonRelationship(5, 3)", "DecCommonRelationship(5, 1)", "IncIndividualRelationship(5, 2)",
                        "GetCommonRelationship(5)", "IncCommonRelationship(5, -1)"});
    AddConversation(2, {"IncCommonRelationship(5, 4)"});
    Build();
    Listen();
    Play(1);
    Play(2);
    struct Expected {
        int actorID, added, sum;
    };
    // Each conversation holds one value per character and kind, and a later change replaces it:
    // after 3, the decrease by 1 leaves -1, not 2. Conversation 2 then adds its own 4, giving -1 +
    // 4 = 3. The read and the increase by a negative amount are the calls without an entry here.
    const std::vector<Expected> expected {{5, 3, 3}, {5, -1, -1}, {5, 2, 2}, {5, 4, 3}};
    ASSERT_EQ(announced.size(), expected.size()) << "reads and refused calls announce nothing";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(announced[i].actorID, expected[i].actorID);
        EXPECT_EQ(announced[i].relationshipAddedValue, expected[i].added);
        EXPECT_EQ(announced[i].relationshipSum, expected[i].sum);
    }
}

TEST_F(RelationshipControllerTest, TheFirstPositiveSumGivesTheCharacterItsGiftingRecordOnce) {
    AddConversation(1, {"DecCommonRelationship(5, 1)", "IncCommonRelationship(6, 0)"});
    AddConversation(2, {"IncCommonRelationship(5, 2)"});
    AddConversation(3, {"IncCommonRelationship(5, 3)", "IncIndividualRelationship(7, 1)"});
    Build();
    Play(1);
    EXPECT_TRUE(Gifting().GetAllRecord().empty()) << "sums of -1 and 0 give no record";
    Play(2);
    ASSERT_TRUE(Gifting().HasRecord(5)) << "a sum of 1 (-1 + 2)";
    EXPECT_EQ(Gifting().GetCharacterGiftingRecord(5)->GiftingLv(), 0);
    // Marks the record, so that replacing it with a fresh one at level 0 would show up after the
    // next change.
    Gifting().GetCharacterGiftingRecord(5)->SetGiftingLv(3);
    Play(3);
    ASSERT_EQ(Gifting().GetAllRecord().size(), 2u);
    EXPECT_EQ(Gifting().GetCharacterGiftingRecord(5)->GiftingLv(), 3) << "a later change keeps the record";
    EXPECT_TRUE(Gifting().HasRecord(7)) << "individual sums count too";
}

TEST_F(RelationshipControllerTest, ADisabledControllerStillRecordsButGivesNoGiftingRecord) {
    AddConversation(1, {"IncCommonRelationship(5, 2)"});
    Build();
    // The script still reaches the disabled controller: the sum becomes 2, which would earn a
    // gifting record if it were enabled.
    controller->SetEnabled(false);
    Play(1);
    EXPECT_EQ(Record().GetCommonRelationshipSum(5), 2);
    EXPECT_FALSE(Gifting().HasRecord(5));
}

TEST_F(RelationshipControllerTest, SumsAreReadFromTheRecord) {
    Build();
    EXPECT_EQ(controller->GetCommonRelationshipSum(5), -999.0);
    controller->AddIndividualRelationship(5, 1, 4);
    // Takes away the values but leaves the model, which is why the sum differs from that of a
    // character never added.
    Record().RemoveIndividualRelationship(5);
    EXPECT_EQ(controller->GetIndividualRelationshipSum(5), 0.0) << "an emptied model sums to 0, not -999";
}

} // namespace
