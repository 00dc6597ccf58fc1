/*
 * Tests the player's story progress: chapter sections with their three flags, unlocked CGs,
 * game-over endings, replays, dialogue answers and the section played last. The fixture starts
 * from Reset, which leaves section 1-1 as authored content; LoadSaved then puts a saved file over
 * it, as happens in the game. Loading merges chapters and CGs by id into the entries already
 * there, but replaces the other lists. Several tests hold a pointer to an entry across a change,
 * because entries must keep their address.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "records/OwnedEntryJson.h"
#include "records/ChapterRecord.h"
#include "support/LogCapture.h"

using engine::LogLevel;
using testing_support::LogCapture;

namespace {

// A record as the asset holds it after loading: authored content, then a saved file.
struct ChapterRecordTest : ::testing::Test {
    ChapterRecord record;

    void SetUp() override { record.Reset(); }

    // Loads `savedJson` over the authored (reset) content.
    void LoadSaved(const std::string& savedJson) {
        // The JSON is read into a record of its own, so `record` changes only through Load. Fields
        // a test leaves out of the text are not needed for the read to succeed.
        ChapterRecord saved;
        ASSERT_TRUE(engine::Json::Read(savedJson, saved));
        record.Load(&saved);
    }
};

TEST_F(ChapterRecordTest, FileOfTheWorkedExampleIsByteForByteTheDesignedLine) {
    // Section 1-1 is already available and unlocked from Reset, so finishing it gives three true
    // flags. Section 1-2 is added by the next call and never finished.
    record.FinishChapter(ChapterID(1, 1));
    record.SetChapterAvailable(ChapterID(1, 2), true);
    record.UnlockChapter(ChapterID(1, 2));
    record.SetLastPlayedChapter(ChapterID(1, 2));
    // The whole text is compared, so renaming a field or changing the order of fields fails here.
    EXPECT_EQ(engine::Json::Write(record),
              R"({"savedChapter":[{"chapterID":{"chapter":1,"section":1},"isAvailable":true,"isFinish":true,"isUnlock":true},)"
              R"({"chapterID":{"chapter":1,"section":2},"isAvailable":true,"isFinish":false,"isUnlock":true}],)"
              R"("savedGameOverEnding":[],"unlockedReplayChapter":[],"dialogueResponseRecordModels":[],"cgRecordModels":[],)"
              R"("lastPlayedChapter":{"chapter":1,"section":2}})");
}

TEST_F(ChapterRecordTest, ResetLeavesOnlyTheFirstSectionAvailableAndUnlocked) {
    // These three calls leave something in each list that Reset has to empty again.
    record.FinishChapter(ChapterID(2, 3));
    record.UnlockCG("cg");
    record.UnlockGameOverEnding(ChapterID(2, 3));
    record.Reset();
    ASSERT_EQ(record.GetAllChapter().size(), 1u);
    const ChapterRecordModel* first = record.GetSavedChapter(ChapterID(1, 1));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsAvailable());
    EXPECT_TRUE(first->IsUnlock());
    EXPECT_FALSE(first->IsFinish());
    EXPECT_EQ(record.LastPlayedChapter(), ChapterID(1, 1));
    EXPECT_FALSE(record.HasCG("cg"));
    EXPECT_FALSE(record.HasGameOverEnding(ChapterID(2, 3)));
}

TEST_F(ChapterRecordTest, FinishingAnUnknownSectionAddsItFinishedOnly) {
    LogCapture log;
    record.FinishChapter(ChapterID(2, 3));
    const ChapterRecordModel* entry = record.GetSavedChapter(ChapterID(2, 3));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->IsFinish());
    EXPECT_FALSE(entry->IsAvailable());
    EXPECT_FALSE(entry->IsUnlock());
    EXPECT_FALSE(record.isChapterUnlock(ChapterID(2, 3)));
    // The expected text must match the logged one letter for letter, spelling included. Numbers
    // are padded to two digits, so 2-3 reads CP02_SE03.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Finsih chapter CP02_SE03"));
}

TEST_F(ChapterRecordTest, ChangingOneFlagKeepsTheOthers) {
    record.FinishChapter(ChapterID(1, 1));
    // Only the available flag goes down; the section stays finished and unlocked.
    record.SetChapterAvailable(ChapterID(1, 1), false);
    const ChapterRecordModel* entry = record.GetSavedChapter(ChapterID(1, 1));
    EXPECT_TRUE(entry->IsFinish());
    EXPECT_TRUE(entry->IsUnlock());
    EXPECT_FALSE(entry->IsAvailable());

    // Unlocking an unknown section adds it without making it available, so the two flags have to
    // be set separately.
    record.UnlockChapter(ChapterID(3, 1));
    EXPECT_TRUE(record.isChapterUnlock(ChapterID(3, 1)));
    EXPECT_FALSE(record.GetSavedChapter(ChapterID(3, 1))->IsAvailable());
    record.SetChapterAvailable(ChapterID(3, 1), true);
    EXPECT_TRUE(record.isChapterUnlock(ChapterID(3, 1)));
}

TEST_F(ChapterRecordTest, LoadingTakesTheFileFlagsForAnAuthoredSection) {
    // The authored entry is available and the file says it is not: the file wins, and no second
    // 1-1 is added.
    LoadSaved(R"({"savedChapter":[{"chapterID":{"chapter":1,"section":1},"isAvailable":false,"isFinish":true,"isUnlock":true}]})");
    ASSERT_EQ(record.GetAllChapter().size(), 1u);
    const ChapterRecordModel* entry = record.GetSavedChapter(ChapterID(1, 1));
    EXPECT_TRUE(entry->IsFinish());
    EXPECT_FALSE(entry->IsAvailable());
    EXPECT_EQ(entry, record.GetAllChapter().front().get());
}

TEST_F(ChapterRecordTest, LoadingKeepsAnAuthoredCGAndAppendsANewOne) {
    record.UnlockCG("CG_A");
    const CGRecordModel* authored = record.GetCG("CG_A");
    LoadSaved(R"({"cgRecordModels":[{"id":"CG_A","isAvailable":true},{"id":"CG_B","isAvailable":false}]})");
    ASSERT_EQ(record.CgRecordModels().size(), 2u);
    // The same address shows that loading wrote into the existing entry, so pointers taken before
    // a load remain valid.
    EXPECT_EQ(record.GetCG("CG_A"), authored);
    EXPECT_TRUE(authored->IsAvailable());
    EXPECT_EQ(record.CgRecordModels()[1]->Id(), "CG_B");
    // CG_B is owned although its available flag is false: owning a CG and its flag are separate
    // things.
    EXPECT_TRUE(record.HasCG("CG_B"));
}

TEST_F(ChapterRecordTest, LoadingTakesTheSavedListsAndLastSectionAsTheyStand) {
    // These two entries are absent from the file and must be gone afterwards, which shows that the
    // lists are replaced, not merged.
    record.UnlockGameOverEnding(ChapterID(9, 9));
    record.UnlockChapterReplay(ChapterID(9, 1));
    LoadSaved(R"({"savedGameOverEnding":[{"chapter":2,"section":4}],"unlockedReplayChapter":[3],)"
              R"("dialogueResponseRecordModels":[{"conversationID":12,"lineID":5},{"conversationID":12,"lineID":5}],)"
              R"("lastPlayedChapter":{"chapter":2,"section":5}})");
    EXPECT_TRUE(record.HasGameOverEnding(ChapterID(2, 4)));
    EXPECT_FALSE(record.HasGameOverEnding(ChapterID(9, 9)));
    // The file names only chapter 3, and that covers each of its sections, here 3-8.
    EXPECT_TRUE(record.IsReplayUnlock(ChapterID(3, 8)));
    EXPECT_FALSE(record.IsReplayUnlock(ChapterID(9, 1)));
    EXPECT_EQ(record.LastPlayedChapter(), ChapterID(2, 5));
    EXPECT_TRUE(record.HasDialogueResponse(12, 5));
    // The file holds the answer 12_5 twice; loading keeps one.
    EXPECT_EQ(record.DialogueResponseRecordModels().size(), 1u);
}

TEST_F(ChapterRecordTest, AFileWithoutTheFirstSectionStillLeavesIt) {
    ChapterRecord empty;
    // This record was never reset, so section 1-1 can only come from Load itself, even with a null
    // file.
    empty.Load(nullptr);
    EXPECT_TRUE(empty.HasChapter(ChapterID(1, 1)));
    EXPECT_EQ(empty.GetLatestChapter(), ChapterID(1, 1));
}

TEST_F(ChapterRecordTest, UnlockingAKnownCGKeepsItsPaidFlag) {
    LogCapture log;
    record.UnlockCG("CG_A");
    record.GetCG("CG_A")->SetIsAvailable(true);
    // Unlocking again must not replace the entry, or the flag set above would be lost. The log
    // line is still written both times.
    record.UnlockCG("CG_A");
    EXPECT_TRUE(record.GetCG("CG_A")->IsAvailable());
    EXPECT_EQ(record.CgRecordModels().size(), 1u);
    EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string> {"Unlocked CG[CG_A]", "Unlocked CG[CG_A]"}));
}

TEST_F(ChapterRecordTest, ReplayIsUnlockedPerChapter) {
    LogCapture log;
    record.UnlockChapterReplay(ChapterID(11, 1));
    record.UnlockChapterReplay(ChapterID(11, 3));
    // Only the chapter number is stored, so the second call, for another section of chapter 11,
    // adds nothing and logs that instead.
    EXPECT_EQ(record.UnlockedReplayChapter(), std::vector<int> {11});
    EXPECT_TRUE(record.IsReplayUnlock(ChapterID(11, 17)));
    EXPECT_FALSE(record.IsReplayUnlock(ChapterID(12, 1)));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Chapter 11 replay is already unlocked."));
}

TEST_F(ChapterRecordTest, DialogueResponsesAndGameOversAreKeptOnce) {
    LogCapture log;
    record.UnlockDialogueResponse(12, 5);
    record.UnlockDialogueResponse(12, 5);
    record.UnlockGameOverEnding(ChapterID(2, 1));
    record.UnlockGameOverEnding(ChapterID(2, 1));
    EXPECT_TRUE(record.HasDialogueResponse(12, 5));
    EXPECT_FALSE(record.HasDialogueResponse(5, 12));
    EXPECT_EQ(record.DialogueResponseRecordModels().size(), 1u);
    EXPECT_EQ(record.SavedGameOverEnding().size(), 1u);
    // The list is compared as a whole, so it also shows that game-over endings log nothing at this
    // level.
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string> {"Unlocked DialogeResponse[12_5]: ", "Unlocked DialogeResponse[12_5]: "}));
}

// `saved` is only the array of sections; the test wraps it in the object that the record is read
// from.
struct LatestCase {
    const char* saved;
    ChapterID latest;
};

TEST(ChapterRecordLatestTest, LatestIsTheHighestAvailableElseTheHighestKnown) {
    // In the first case 1-3 is higher but not available, so 1-2 wins. In the second nothing is
    // available and the highest known section counts. The third compares sections as numbers: as
    // text, "10" would come before "2".
    const LatestCase cases[] = {
        {R"([{"chapterID":{"chapter":1,"section":1},"isAvailable":true},{"chapterID":{"chapter":1,"section":2},"isAvailable":true},)"
         R"({"chapterID":{"chapter":1,"section":3},"isAvailable":false}])",
         ChapterID(1, 2)},
        {R"([{"chapterID":{"chapter":2,"section":1},"isAvailable":false},{"chapterID":{"chapter":1,"section":1},"isAvailable":false}])",
         ChapterID(2, 1)},
        {R"([{"chapterID":{"chapter":1,"section":10},"isAvailable":true},{"chapterID":{"chapter":1,"section":1},"isAvailable":true},)"
         R"({"chapterID":{"chapter":1,"section":2},"isAvailable":true}])",
         ChapterID(1, 10)},
    };
    // Each list contains 1-1, so a first section supplied by Load cannot change a result.
    for (const auto& c : cases) {
        ChapterRecord saved;
        ASSERT_TRUE(engine::Json::Read(std::string(R"({"savedChapter":)") + c.saved + "}", saved));
        ChapterRecord record; // no authored content: exactly the saved entries
        record.Load(&saved);
        EXPECT_EQ(record.GetLatestChapter(), c.latest) << c.saved;
    }
}

TEST_F(ChapterRecordTest, LatestSortsTheEntriesForTheNextSaveAndEntriesStayPut) {
    // The sections are added out of order on purpose: 2-1, 1-3, then 1-2.
    record.SetChapterAvailable(ChapterID(2, 1), true);
    record.SetChapterAvailable(ChapterID(1, 3), true);
    record.SetChapterAvailable(ChapterID(1, 2), true);
    const ChapterRecordModel* entry = record.GetSavedChapter(ChapterID(1, 3));
    // This call is more than a read: it sorts the stored list, so it must come before the order is
    // collected below.
    EXPECT_EQ(record.GetLatestChapter(), ChapterID(2, 1));
    std::vector<ChapterID> order;
    for (const auto& e : record.SavedChapter()) order.push_back(e->ChapterID());
    EXPECT_EQ(order, (std::vector<ChapterID> {ChapterID(1, 1), ChapterID(1, 2), ChapterID(1, 3), ChapterID(2, 1)}));
    // Sorting moves the pointers in the list and not the entries, so `entry` still points to
    // section 1-3.
    EXPECT_EQ(record.GetSavedChapter(ChapterID(1, 3)), entry);
    EXPECT_EQ(entry->ChapterID(), ChapterID(1, 3));
}

} // namespace
