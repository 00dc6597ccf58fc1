/*
 * Keeps story progress in lists that own their entries, with hash tables pointing at the same heap
 * objects for lookup by key. An addition must reach both: Append, AddResponse, AddCG and UnlockCG
 * push to the list and then register the pointer. The change methods look an entry up first and
 * add it only when it is unknown. Load brings the tables in line with the lists before merging,
 * and Reset empties both before putting the first chapter back.
 */
#include "records/ChapterRecord.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

using engine::Format;
using engine::Log;

namespace {
const ChapterID FIRST_CHAPTER {1, 1};
} // namespace

bool ChapterRecord::HasChapter(const ChapterID& id) const { return savedChapterDict.contains(id); }

// Null means the section is unknown. The table stores pointers to mutable entries, so callers can
// change flags through this const query.
ChapterRecordModel* ChapterRecord::GetSavedChapter(const ChapterID& id) const {
    auto it = savedChapterDict.find(id);
    return it == savedChapterDict.end() ? nullptr : it->second;
}

bool ChapterRecord::isChapterUnlock(const ChapterID& id) const {
    const ChapterRecordModel* entry = GetSavedChapter(id);
    return entry != nullptr && entry->IsUnlock();
}

bool ChapterRecord::HasGameOverEnding(const ChapterID& id) const {
    return std::find(savedGameOverEnding.begin(), savedGameOverEnding.end(), id) != savedGameOverEnding.end();
}

// Only the chapter number is compared, so a replay unlocked through (2, 3) also counts for (2, 1).
bool ChapterRecord::IsReplayUnlock(const ChapterID& id) const {
    return std::find(unlockedReplayChapter.begin(), unlockedReplayChapter.end(), id.Chapter()) !=
           unlockedReplayChapter.end();
}

// Entries are filed under ID() but looked up by Key, so both must give the same text for a
// response.
bool ChapterRecord::HasDialogueResponse(int conversationID, int lineID) const {
    return dialogueResponseRecordDict.contains(DialogueResponseRecordModel::Key(conversationID, lineID));
}

bool ChapterRecord::HasCG(std::string_view id) const { return cgRecordDict.find(id) != cgRecordDict.end(); }

CGRecordModel* ChapterRecord::GetCG(std::string_view id) const {
    auto it = cgRecordDict.find(id);
    return it == cgRecordDict.end() ? nullptr : it->second;
}

ChapterID ChapterRecord::GetLatestChapter() {
    // The invariant keeps (1, 1) in the list; an empty list still answers (1, 1) rather than failing.
    if (savedChapter.empty()) return FIRST_CHAPTER;
    // Sorting moves the owning pointers and not the entries, so the pointers in savedChapterDict
    // stay valid.
    std::stable_sort(savedChapter.begin(), savedChapter.end(),
                     [](const auto& a, const auto& b) { return a->ChapterID() < b->ChapterID(); });
    // Starts from the highest known section; the ascending loop then leaves the last available
    // one. With (1, 1) and (1, 2) available and (2, 1) not, the candidate goes from (2, 1) to (1,
    // 1) to (1, 2).
    const ChapterRecordModel* candidate = savedChapter.back().get();
    for (const auto& entry : savedChapter) {
        if (entry->IsAvailable()) candidate = entry.get();
    }
    return candidate->ChapterID();
}

// The id must be unknown: emplace would keep the old table pointer while the list gained a second
// entry. A new entry starts with all flags false, and callers set what they need.
ChapterRecordModel& ChapterRecord::Append(const ChapterID& id) {
    auto& entry = savedChapter.emplace_back(std::make_unique<ChapterRecordModel>(id));
    savedChapterDict.emplace(id, entry.get());
    return *entry;
}

void ChapterRecord::SetChapterAvailable(const ChapterID& id, bool isAvailable) {
    ChapterRecordModel* entry = GetSavedChapter(id);
    (entry != nullptr ? *entry : Append(id)).SetIsAvailable(isAvailable);
}

void ChapterRecord::UnlockChapter(const ChapterID& id) {
    ChapterRecordModel* entry = GetSavedChapter(id);
    (entry != nullptr ? *entry : Append(id)).SetIsUnlock(true);
}

// Sets the finished flag alone, so a section first met here stays neither available nor unlocked.
void ChapterRecord::FinishChapter(const ChapterID& id) {
    ChapterRecordModel* entry = GetSavedChapter(id);
    (entry != nullptr ? *entry : Append(id)).SetIsFinish(true);
    Log::Info("Finsih chapter " + id.Identifier());
}

void ChapterRecord::UnlockGameOverEnding(const ChapterID& id) {
    if (!HasGameOverEnding(id)) savedGameOverEnding.push_back(id);
}

void ChapterRecord::UnlockChapterReplay(const ChapterID& id) {
    if (IsReplayUnlock(id)) {
        Log::Info(Format("Chapter {0} replay is already unlocked.", id.Chapter()));
        return;
    }
    unlockedReplayChapter.push_back(id.Chapter());
}

void ChapterRecord::UnlockDialogueResponse(int conversationID, int lineID) {
    DialogueResponseRecordModel model(conversationID, lineID);
    AddResponse(model);
    Log::Info(Format("Unlocked DialogeResponse[{0}]: ", model.ID()));
}

void ChapterRecord::UnlockCG(const std::string& id) {
    if (!HasCG(id)) {
        // A newly seen CG starts unavailable, and a repeated unlock leaves its flag as it is.
        auto& entry = cgRecordModels.emplace_back(std::make_unique<CGRecordModel>(id));
        cgRecordDict.emplace(id, entry.get());
    }
    Log::Info(Format("Unlocked CG[{0}]", id));
}

void ChapterRecord::AddChapter(const ChapterRecordModel& entry) {
    if (ChapterRecordModel* known = GetSavedChapter(entry.ChapterID())) {
        known->Copy(entry);
        return;
    }
    Append(entry.ChapterID()).Copy(entry);
}

void ChapterRecord::AddResponse(const DialogueResponseRecordModel& entry) {
    std::string key = entry.ID();
    // Tested before the copy is made, so a known response keeps its first entry in both the list
    // and the table.
    if (dialogueResponseRecordDict.contains(key)) return;
    auto& added = dialogueResponseRecordModels.emplace_back(std::make_unique<DialogueResponseRecordModel>(entry));
    dialogueResponseRecordDict.emplace(std::move(key), added.get());
}

void ChapterRecord::AddCG(const CGRecordModel& entry) {
    if (CGRecordModel* known = GetCG(entry.Id())) {
        known->Copy(entry);
        return;
    }
    auto& added = cgRecordModels.emplace_back(std::make_unique<CGRecordModel>(entry));
    cgRecordDict.emplace(added->Id(), added.get());
}

// Must run whenever the lists were changed without the tables. For a repeated key, emplace keeps
// the first entry's pointer.
void ChapterRecord::BuildTables() {
    savedChapterDict.clear();
    dialogueResponseRecordDict.clear();
    cgRecordDict.clear();
    for (const auto& entry : savedChapter) savedChapterDict.emplace(entry->ChapterID(), entry.get());
    for (const auto& entry : dialogueResponseRecordModels) dialogueResponseRecordDict.emplace(entry->ID(), entry.get());
    for (const auto& entry : cgRecordModels) cgRecordDict.emplace(entry->Id(), entry.get());
}

void ChapterRecord::EnsureFirstChapter() {
    if (HasChapter(FIRST_CHAPTER)) return;
    Log::Warning("The chapter record has no entry for " + FIRST_CHAPTER.Identifier() +
                 "; it is added as a new game has it.");
    ChapterRecordModel& entry = Append(FIRST_CHAPTER);
    entry.SetIsAvailable(true);
    entry.SetIsUnlock(true);
}

void ChapterRecord::Load(const ChapterRecord* savedData) {
    // Comes first because the Add methods decide between merging and appending by table lookup. It
    // also runs without saved data, so entries already in the lists can be found.
    BuildTables();
    if (savedData != nullptr) {
        for (const auto& entry : savedData->savedChapter) AddChapter(*entry);
        for (const auto& entry : savedData->dialogueResponseRecordModels) AddResponse(*entry);
        for (const auto& entry : savedData->cgRecordModels) AddCG(*entry);
        // These two lists and the last played section have no lookup table, so plain assignment is
        // enough.
        savedGameOverEnding = savedData->savedGameOverEnding;
        unlockedReplayChapter = savedData->unlockedReplayChapter;
        lastPlayedChapter = savedData->lastPlayedChapter;
    }
    // Runs after the merge so that a saved (1, 1) keeps its own flags; only a missing one is
    // created.
    EnsureFirstChapter();
}

void ChapterRecord::Reset() {
    savedChapter.clear();
    savedGameOverEnding.clear();
    unlockedReplayChapter.clear();
    dialogueResponseRecordModels.clear();
    cgRecordModels.clear();
    // With the lists empty this just clears the tables. It must precede Append, where a leftover
    // key would block the emplace and leave a pointer to a destroyed entry.
    BuildTables();
    lastPlayedChapter = FIRST_CHAPTER;
    ChapterRecordModel& first = Append(FIRST_CHAPTER);
    first.SetIsAvailable(true);
    first.SetIsUnlock(true);
}
