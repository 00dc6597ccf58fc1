#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/ChapterID.h"
#include "records/CGRecordModel.h"
#include "records/ChapterRecordModel.h"
#include "records/DialogueResponseRecordModel.h"
#include "records/IPersistentData.h"

// The player's story progress: known sections with their flags, game-over endings
// reached, chapters whose replay is unlocked, paid diamond responses, CGs seen, and the
// last section played. Owned by ChapterRecordAsset for the whole run.
//
// Entries are owned by the lists; the lookup tables point at the same objects, so an
// entry returned by a query stays valid until Reset or a later Load replaces the lists.
// The entry for chapter 1, section 1 always exists.
class ChapterRecord : public IPersistentData<ChapterRecord> {
public:
    static constexpr const char* TYPE_NAME = "ChapterRecord";
    using ChapterList = std::vector<std::unique_ptr<ChapterRecordModel>>;
    using CGList = std::vector<std::unique_ptr<CGRecordModel>>;
    using ResponseList = std::vector<std::unique_ptr<DialogueResponseRecordModel>>;

    ChapterRecord() = default;
    ChapterRecord(const ChapterRecord&) = delete;
    ChapterRecord& operator=(const ChapterRecord&) = delete;

    // Queries.
    bool HasChapter(const ChapterID& id) const;
    ChapterRecordModel* GetSavedChapter(const ChapterID& id) const;
    bool isChapterUnlock(const ChapterID& id) const;
    const ChapterList& GetAllChapter() const { return savedChapter; }
    bool HasGameOverEnding(const ChapterID& id) const;
    bool IsReplayUnlock(const ChapterID& id) const;
    bool HasDialogueResponse(int conversationID, int lineID) const;
    bool HasCG(std::string_view id) const;
    CGRecordModel* GetCG(std::string_view id) const;
    // Sorts the entries by identifier (the order stays) and returns the highest available
    // section, or the highest known one when none is available.
    ChapterID GetLatestChapter();

    const ChapterID& LastPlayedChapter() const { return lastPlayedChapter; }
    void SetLastPlayedChapter(ChapterID id) { lastPlayedChapter = id; }
    const ChapterList& SavedChapter() const { return savedChapter; }
    const CGList& CgRecordModels() const { return cgRecordModels; }
    const std::vector<ChapterID>& SavedGameOverEnding() const { return savedGameOverEnding; }
    const std::vector<int>& UnlockedReplayChapter() const { return unlockedReplayChapter; }
    const ResponseList& DialogueResponseRecordModels() const { return dialogueResponseRecordModels; }

    // Changes; unknown identifiers are added on the fly, repeats are ignored.
    void SetChapterAvailable(const ChapterID& id, bool isAvailable);
    void UnlockChapter(const ChapterID& id);
    void FinishChapter(const ChapterID& id);
    void UnlockGameOverEnding(const ChapterID& id);
    void UnlockChapterReplay(const ChapterID& id);
    void UnlockDialogueResponse(int conversationID, int lineID);
    void UnlockCG(const std::string& id);

    // Rebuilds the tables from the lists, then merges a saved record into them: chapter
    // entries and CGs by key (a known one takes the saved flags), responses when unknown;
    // game-over endings, replay chapters and the last played section are taken as saved.
    void Load(const ChapterRecord* savedData) override;
    // A new game: only (1, 1), available and unlocked; last played (1, 1).
    void Reset() override;

    template <class V>
    void VisitFields(V& v) {
        v("savedChapter", savedChapter);
        v("savedGameOverEnding", savedGameOverEnding);
        v("unlockedReplayChapter", unlockedReplayChapter);
        v("dialogueResponseRecordModels", dialogueResponseRecordModels);
        v("cgRecordModels", cgRecordModels);
        v("lastPlayedChapter", lastPlayedChapter);
    }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
    };
    template <class T>
    using TextTable = std::unordered_map<std::string, T*, TextHash, std::equal_to<>>;

    void BuildTables();
    void AddChapter(const ChapterRecordModel& entry);
    void AddResponse(const DialogueResponseRecordModel& entry);
    void AddCG(const CGRecordModel& entry);
    ChapterRecordModel& Append(const ChapterID& id);
    void EnsureFirstChapter();

    ChapterList savedChapter;
    std::vector<ChapterID> savedGameOverEnding;
    std::vector<int> unlockedReplayChapter;
    ResponseList dialogueResponseRecordModels;
    CGList cgRecordModels;
    ChapterID lastPlayedChapter {1, 1};

    std::unordered_map<ChapterID, ChapterRecordModel*> savedChapterDict;
    TextTable<DialogueResponseRecordModel> dialogueResponseRecordDict;
    TextTable<CGRecordModel> cgRecordDict;
};
