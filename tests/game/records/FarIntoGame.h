/*
 * Builds a large, mostly repeatable set of progress directly in memory, with loops and remainders
 * instead of random numbers. The fill function visits the records one after another and makes no
 * call to save, so the caller decides when files are written. Time stamps come from the current
 * clock, so written files differ between runs.
 */
#pragma once

#include <chrono>
#include <string>

#include "records/DateTimeText.h"
#include "records/GameRecordAssets.h"

// Fills a set of record assets with the progress of a player far into the game: 200
// chapter entries, 40 CGs, 6 characters with 50 conversations in both relationship
// kinds, 6 gifting characters, 30 item kinds, a pending motel operation and a dialogue
// state of about 20 KB. Shared by the round-trip test and the save benchmark.
inline std::string FarIntoGameDialogueState() {
    std::string state = "Variable={";
    for (int i = 0; i < 400; ++i) {
        // The result is a line like ["Quest_3"]="Line \"21\"", where the inner quotes carry
        // backslashes. Quotes, backslashes and line breaks all need escaping again when the text
        // is stored as JSON.
        state += "[\"Quest_" + std::to_string(i) + "\"]=\"Line \\\"" + std::to_string(i * 7) + "\\\"\",\n";
    }
    return state + "}";
}

inline void FillFarIntoGame(GameRecordAssets& assets) {
    ChapterRecord& chapters = assets.chapterRecordAsset.ChapterRecord();
    // Pairs of chapter and number of sections. They add up to 157 entries.
    const int counts[][2] = {{1, 8}, {2, 15}, {3, 12}, {4, 17}, {11, 21}, {12, 19}, {13, 17}, {14, 18},
                             {20, 6}, {21, 6}, {22, 6}, {23, 6}, {24, 6}};
    int entries = 0;
    for (const auto& [chapter, sections] : counts) {
        for (int section = 1; section <= sections; ++section) {
            ChapterID id(chapter, section);
            chapters.SetChapterAvailable(id, true);
            chapters.UnlockChapter(id);
            // Every third section stays unlocked but unfinished, so chapter 1 with its 8 sections
            // leaves 3 and 6 open.
            if (section % 3 != 0) chapters.FinishChapter(id);
            if (section % 5 == 0) chapters.UnlockGameOverEnding(id);
            ++entries;
        }
    }
    // Fills up to 200 entries: after the 157 above, chapter 30 gets sections 1 to 43, all marked
    // unavailable.
    for (int section = 1; entries < 200; ++section, ++entries) chapters.SetChapterAvailable(ChapterID(30, section), false);
    for (int chapter : {1, 2, 3, 11, 12}) chapters.UnlockChapterReplay(ChapterID(chapter, 1));
    for (int i = 0; i < 40; ++i) {
        std::string id = "CG_" + std::to_string(i);
        chapters.UnlockCG(id);
        // The CG must be unlocked first, because the lookup result is used without a null check.
        // Even numbers are available, which makes 20 of the 40.
        chapters.GetCG(id)->SetIsAvailable(i % 2 == 0);
    }
    for (int i = 0; i < 25; ++i) chapters.UnlockDialogueResponse(100 + i, i * 3);
    // Section 9 exists in chapter 13 and is a multiple of 3, so the last played chapter is one
    // that is unlocked but not finished.
    chapters.SetLastPlayedChapter(ChapterID(13, 9));

    CharacterRelationshipRecord& relationships = assets.characterRelationshipRecordAsset.CharacterRelationshipRecord();
    CharacterGiftingRecord& gifting = assets.characterGiftingRecordAsset.CharacterGiftingRecord();
    for (int character : {1, 2, 5, 6, 7, 10}) {
        for (int conversation = 1; conversation <= 50; ++conversation) {
            // Values run from -2 to 4 here and from -1 to 3 below, so negative and zero values are
            // stored too. The individual ids are shifted to 101 to 150 and do not overlap the
            // common ones.
            relationships.AddCommonRelationship(character, conversation, conversation % 7 - 2);
            relationships.AddIndividualRelationship(character, conversation + 100, conversation % 5 - 1);
        }
        CharacterGiftingRecordModel model(character);
        // Gives each character a different state: character 1 stays at level 0 with 97, while
        // character 2 gets 194 and reaches level 1 with 94.
        model.AddExp(character * 97);
        gifting.AddRecord(model);
    }
    // Quantities run from 1 to 9, so no item starts with an empty entry: item 9 gets 1 and item 8
    // gets 9.
    for (int item = 1; item <= 30; ++item) gifting.AddItem(item, item % 9 + 1);

    PlayerAccountRecord& account = assets.playerAccountRecordAsset.PlayerAccountRecord();
    account.AddCoin(123456);
    account.AddDiamond(789);
    account.AddMotelPoint(4321);
    account.RemoveStoryTicket(2);
    account.AddMotelExp(1000);
    account.SetLuckyDrawQuota(2);
    // Taken once, so the three stamps below are equal. They are local time, while the pending
    // operation further down uses universal time.
    const std::string stamp = DateTimeText::Format(DateTimeText::LocalNow());
    account.SetLastFreeTicketTime(stamp);
    account.SetLastLuckyDrawTime(stamp);
    account.SetLastAdsTicketTime(stamp);

    // The start lies 42 minutes in the past, so the operation is already under way when the assets
    // are used.
    assets.breedingOperationRecordAsset.BreedingOperationRecord().SetPendingOperation(
        3, DateTimeText::UniversalNow() - std::chrono::minutes {42});
    assets.dialogueDatabaseRecordAsset.DialogueDatabaseRecord().SetDatabaseData(FarIntoGameDialogueState());
}
