/*
 * Checks how relationship values are stored per character and conversation, in two separate kinds,
 * common and individual. Values go in through the add calls or from JSON through Load, and the
 * tests read them back as sums, id lists or the exact written text. A sum of -999 stands for a
 * character without a model, which differs from 0 for a model whose conversations are gone. The
 * add calls replace an earlier value, whereas loading keeps whatever came first. The last test
 * covers the comparer for single conversation entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "records/OwnedEntryJson.h"
#include "records/CharacterRelationshipRecord.h"
#include "records/RelationshipConversationComparer.h"
#include "support/LogCapture.h"

using engine::LogLevel;
using testing_support::LogCapture;

namespace {

TEST(CharacterRelationshipRecordTest, FileOfTheWorkedExampleIsByteForByteTheDesignedLine) {
    CharacterRelationshipRecord record;
    record.AddCommonRelationship(5, 12, 2);
    record.AddCommonRelationship(5, 30, -1);
    // Pins the exact text, including key order and the empty array for the unused kind, because a
    // change here would change the format of saved files.
    EXPECT_EQ(engine::Json::Write(record),
              R"({"commonRelationshipModels":[{"characterID":5,"relationshipConversations":[)"
              R"({"conversationID":12,"relationshipValue":2},{"conversationID":30,"relationshipValue":-1}]}],)"
              R"("individualRelationshipModels":[]})");
    // Negative values count in the sum: 2 + -1 = 1.
    EXPECT_EQ(record.GetCommonRelationshipSum(5), 1);
}

TEST(CharacterRelationshipRecordTest, AConversationHoldsOneValuePerCharacter) {
    LogCapture log;
    CharacterRelationshipRecord record;
    record.AddCommonRelationship(5, 12, 3);
    record.AddCommonRelationship(5, 12, 2);
    // The second call for conversation 12 replaces 3 with 2, so the sum is 2 and not 5. Both the
    // old and the new value are logged.
    EXPECT_EQ(record.GetCommonRelationshipSum(5), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Previous relationship value 3"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "New relationship value 2"));
    record.AddCommonRelationship(5, 13, 3);
    // A different conversation adds to the sum, 2 + 3 = 5, and the ids below come back in the
    // order they were added.
    EXPECT_EQ(record.GetCommonRelationshipSum(5), 5);
    EXPECT_EQ(record.GetCommonRelationshipModel(5)->GetAllRelationshipConversationID(), (std::vector<int> {12, 13}));
}

TEST(CharacterRelationshipRecordTest, KindsAreIndependentAndAnUntouchedCharacterReportsMinus999) {
    CharacterRelationshipRecord record;
    // Asking for a sum must not create a model as a side effect, and the value is the same for
    // both kinds.
    EXPECT_EQ(record.GetCommonRelationshipSum(6), -999);
    EXPECT_EQ(record.GetIndividualRelationshipSum(6), -999);
    // The same character and conversation id is used in both kinds on purpose, so that any mixing
    // would change one of the sums.
    record.AddCommonRelationship(6, 1, 4);
    record.AddIndividualRelationship(6, 1, -2);
    EXPECT_EQ(record.GetCommonRelationshipSum(6), 4);
    EXPECT_EQ(record.GetIndividualRelationshipSum(6), -2);
    EXPECT_TRUE(record.HasCommonRelationship(6, 1));
    EXPECT_FALSE(record.HasCommonRelationship(6, 2));
    EXPECT_FALSE(record.HasCommonRelationship(7, 1));

    // Removing by character alone empties the list of that kind but keeps the model, so the sum
    // becomes 0 and does not go back to -999. The common value 4 is untouched.
    record.RemoveIndividualRelationship(6);
    EXPECT_EQ(record.GetIndividualRelationshipSum(6), 0);
    EXPECT_EQ(record.GetCommonRelationshipSum(6), 4);
    record.RemoveIndividualRelationship(7); // no model: nothing happens
    EXPECT_EQ(record.GetIndividualRelationshipSum(7), -999);

    // This form removes one conversation. The model stays here too, even though that was its last
    // entry.
    record.RemoveCommonRelationship(6, 1);
    EXPECT_FALSE(record.HasCommonRelationship(6, 1));
    EXPECT_EQ(record.GetCommonRelationshipSum(6), 0);
}

TEST(CharacterRelationshipRecordTest, LoadingKeepsTheFirstModelOfACharacter) {
    LogCapture log;
    CharacterRelationshipRecord saved;
    ASSERT_TRUE(engine::Json::Read(
        R"({"commonRelationshipModels":[{"characterID":5,"relationshipConversations":[{"conversationID":1,"relationshipValue":4}]},)"
        R"({"characterID":5,"relationshipConversations":[{"conversationID":2,"relationshipValue":9}]}],)"
        R"("individualRelationshipModels":[{"characterID":5,"relationshipConversations":[{"conversationID":1,"relationshipValue":1}]}]})",
        saved));
    CharacterRelationshipRecord record;
    record.Load(&saved);
    // The second model for character 5 is dropped whole, not merged: the sum is 4, neither 9 nor 4
    // + 9 = 13. The individual model with the same character id is a different kind and does not
    // clash.
    EXPECT_EQ(record.GetCommonRelationshipSum(5), 4);
    EXPECT_EQ(record.GetIndividualRelationshipSum(5), 1);
    EXPECT_EQ(record.CommonRelationshipModels().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Character relationship model with id 5 already exists, add common relationship fail."));
    // The loaded models are the record's own: changing them leaves the saved one alone.
    record.AddCommonRelationship(5, 1, 7);
    // Load has to make new conversation objects. With shared pointers, the 7 written above would
    // appear here in place of the 4.
    EXPECT_EQ(saved.CommonRelationshipModels().front()->RelationshipConversations().front()->RelationshipValue(), 4);
}

TEST(CharacterRelationshipRecordTest, AuthoredModelsWinOverSavedOnesForTheSameCharacter) {
    LogCapture log;
    CharacterRelationshipRecord record;
    // Added before Load, so this stands for authored content that the saved value 5 must not
    // replace or add to.
    record.AddIndividualRelationship(7, 1, 1);
    CharacterRelationshipRecord saved;
    saved.AddIndividualRelationship(7, 1, 5);
    saved.AddIndividualRelationship(10, 2, 3);
    record.Load(&saved);
    EXPECT_EQ(record.GetIndividualRelationshipSum(7), 1);
    // Character 10 has no authored model, so its saved one is taken over.
    EXPECT_EQ(record.GetIndividualRelationshipSum(10), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Character relationship model with id 7 already exists, add individual relationship fail."));
}

// This is the opposite of adding the same conversation twice by call, where the later value wins.
// The text also leaves out the individual models, and reading it must still succeed.
TEST(CharacterRelationshipRecordTest, AConversationListedTwiceInAFileKeepsItsFirstValue) {
    CharacterRelationshipRecord saved;
    ASSERT_TRUE(engine::Json::Read(
        R"({"commonRelationshipModels":[{"characterID":5,"relationshipConversations":[)"
        R"({"conversationID":1,"relationshipValue":4},{"conversationID":1,"relationshipValue":9}]}]})",
        saved));
    CharacterRelationshipRecord record;
    record.Load(&saved);
    EXPECT_EQ(record.GetCommonRelationshipSum(5), 4);
    // One removal must be enough. If the second listing had been kept as a hidden duplicate, its 9
    // would show up in the sum now.
    record.RemoveCommonRelationship(5, 1);
    EXPECT_EQ(record.GetCommonRelationshipSum(5), 0);
}

TEST(CharacterRelationshipRecordTest, ResetForgetsEveryCharacter) {
    CharacterRelationshipRecord record;
    record.AddCommonRelationship(5, 1, 1);
    record.AddIndividualRelationship(5, 1, 1);
    // Reset drops the models themselves, unlike the remove calls, so both sums go back to -999.
    record.Reset();
    EXPECT_EQ(record.GetCommonRelationshipSum(5), -999);
    EXPECT_EQ(record.GetIndividualRelationshipSum(5), -999);
    EXPECT_EQ(engine::Json::Write(record), R"({"commonRelationshipModels":[],"individualRelationshipModels":[]})");
}

TEST(RelationshipConversationComparerTest, ComparesBothFieldsAndHashesWithExclusiveOr) {
    RelationshipConversationComparer comparer;
    RelationshipConversation a(12, 5), b(12, 5), c(12, 6);
    EXPECT_TRUE(comparer.Equals(&a, &b));
    EXPECT_FALSE(comparer.Equals(&a, &c));
    EXPECT_TRUE(comparer.Equals(nullptr, nullptr));
    EXPECT_FALSE(comparer.Equals(&a, nullptr));
    EXPECT_FALSE(comparer.Equals(nullptr, &a));
    // 12 is 1100 and 5 is 0101 in binary, which gives 1001, or 9. Entries that are equal in both
    // fields therefore hash alike, as a hashed container needs.
    EXPECT_EQ(comparer.GetHashCode(&a), 12 ^ 5);
    EXPECT_EQ(comparer.GetHashCode(nullptr), 0);
}

} // namespace
