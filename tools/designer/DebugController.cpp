/*
 * Carries out the designer scene's shortcuts by calling the game's own record models, reached
 * through the record assets set on the component. The chapter shortcuts share one walk over a
 * table of chapters and differ in the table and in the rule for which sections count as finished.
 * The relationship shortcuts pair a typed number with a dropdown position that indexes a fixed id
 * table. Wiping the save goes through the record store instead, which is searched for at the start
 * and again on demand.
 */
#include "tools/designer/DebugController.h"

#include <charconv>
#include <cstdio>

#include "content/ChapterID.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "records/ChapterRecord.h"
#include "records/ChapterRecordAsset.h"
#include "records/CharacterGiftingRecord.h"
#include "records/CharacterGiftingRecordAsset.h"
#include "records/CharacterRelationshipRecord.h"
#include "records/CharacterRelationshipRecordAsset.h"
#include "records/PlayerAccountRecord.h"
#include "records/PlayerAccountRecordAsset.h"
#include "records/PlayerPersistentData.h"
#include "tools/designer/DebugLog.h"

namespace {

// Null both when there is no scene manager and when the search finds no store; the callers handle
// either case the same way.
PlayerPersistentData* DebugControllerFindRecordStore() {
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    return scenes ? scenes->FindObjectOfType<PlayerPersistentData>(true) : nullptr;
}

} // namespace

void DebugController::Start() {
    PlayerPersistentData* store = DebugControllerFindRecordStore();
    if (store) playerPersistentData = engine::WeakRef<PlayerPersistentData>(store);
    else engine::Log::Warning("The debug controller found no record store; Clear Record will do nothing.");
}

// Walks the table in order, with sections counted from 1 up to and including the chapter's count.
// `finished` gets the index in the table, not the chapter number: for {11, 21} at the front of a
// route it is called with position 0 and sections 1 to 21.
template <std::size_t N>
void DebugController::UnlockRoute(const std::array<ChapterRange, N>& route,
                                  const std::function<bool(int position, int section)>& finished) {
    if (!chapterRecordAsset) return;
    ChapterRecord& record = chapterRecordAsset->ChapterRecord();
    for (std::size_t position = 0; position < route.size(); ++position) {
        for (int section = 1; section <= route[position].sections; ++section) {
            const ChapterID id(route[position].chapter, section);
            // Every section is made available and unlocked first; finishing comes last and only
            // where the rule asks for it.
            record.SetChapterAvailable(id, true);
            record.UnlockChapter(id);
            if (finished(static_cast<int>(position), section)) record.FinishChapter(id);
        }
    }
}

void DebugController::UnlockAllCommonChapters() {
    // The route's first and last sections are finished, as a player who went through it would have them.
    UnlockRoute(COMMON_ROUTE_CHAPTERS, [](int position, int section) {
        // Position 3 is the table's last entry, so this finishes chapter 1 section 1 and chapter 4
        // section 17 and leaves the sections between them unlocked but unfinished. A longer or
        // shorter table needs this index changed with it.
        return (position == 0 && section == 1) ||
               (position == 3 && section == COMMON_ROUTE_CHAPTERS[3].sections);
    });
    engine::Log::Info("Debug: every common route section is unlocked.");
}

void DebugController::UnlockAllCharacterChapters() {
    UnlockRoute(CHARACTER_ROUTE_CHAPTERS, [](int position, int section) {
        // The same rule on the other table: chapter 11 section 1 and chapter 14 section 18 are
        // finished.
        return (position == 0 && section == 1) ||
               (position == 3 && section == CHARACTER_ROUTE_CHAPTERS[3].sections);
    });
    engine::Log::Info("Debug: every character route section is unlocked.");
}

void DebugController::UnlockAllSideChapters() {
    // Side stories have no open middle part: all five chapters of six sections, 30 in total, are
    // finished.
    UnlockRoute(SIDE_STORY_CHAPTERS, [](int, int) { return true; });
    if (characterGiftingRecordAsset) {
        CharacterGiftingRecord& gifting = characterGiftingRecordAsset->CharacterGiftingRecord();
        for (int characterID : GIFTING_CHARACTER_IDS) {
            // A missing record is added first because the next line dereferences the one it looks
            // up. A character that already has a record keeps it and gets the experience on top.
            if (!gifting.HasRecord(characterID)) gifting.AddRecord(CharacterGiftingRecordModel(characterID));
            gifting.GetCharacterGiftingRecord(characterID)->AddExp(SIDE_STORY_GIFTING_EXP);
        }
    }
    engine::Log::Info("Debug: every side story is finished and the gifting characters are raised.");
}

void DebugController::ActivateDevMode() {
    if (!playerAccountRecordAsset) return;
    PlayerAccountRecord& account = playerAccountRecordAsset->PlayerAccountRecord();
    account.AddCoin(DEV_COINS);
    account.AddStoryTicket(DEV_STORY_TICKETS);
    account.AddDiamond(DEV_DIAMONDS);
    account.AddMotelPoint(DEV_MOTEL_POINTS);
    engine::Log::Info("Debug: coins, story tickets, diamonds and motel points added.");
}

// The whole text must be a number that fits an int. "12" gives 12, while "12a", " 12", "+5", an
// empty text and an overflowing number all give 0. "-3" does parse to -3, so callers have to
// refuse negative values themselves.
int DebugController::ParseRelationshipValue(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end ? value : 0;
}

// Only the position links a dropdown to its characters, so its options must stand in the order of
// `ids`. Position 4 gives 29 in the common table, but nothing in the individual one, which has
// four entries.
template <std::size_t N>
std::optional<int> DebugController::ChosenCharacter(const engine::Dropdown* dropdown, const std::array<int, N>& ids) {
    if (!dropdown || dropdown->Value() < 0 || static_cast<std::size_t>(dropdown->Value()) >= ids.size()) return std::nullopt;
    return ids[static_cast<std::size_t>(dropdown->Value())];
}

void DebugController::AddCommonRelationship() {
    if (!characterRelationshipRecordAsset || !commonRelationshipValueInputField) return;
    const int value = ParseRelationshipValue(commonRelationshipValueInputField->Text());
    const std::optional<int> characterID = ChosenCharacter(commonRelationshipDropdown, COMMON_RELATIONSHIP_CHARACTER_IDS);
    // Unreadable input arrives here as 0, so one test covers it together with zero, negative
    // values and a dropdown without a usable choice. Nothing is added or logged then.
    if (value <= 0 || !characterID) return;
    characterRelationshipRecordAsset->CharacterRelationshipRecord().AddCommonRelationship(
        *characterID, RELATIONSHIP_CONVERSATION_ID, value);
    engine::Log::Info("Debug: common relationship " + std::to_string(value) + " for character " +
                      std::to_string(*characterID) + ".");
}

void DebugController::AddIndividualRelationship() {
    if (!characterRelationshipRecordAsset || !individualRelationshipValueInputField) return;
    const int value = ParseRelationshipValue(individualRelationshipValueInputField->Text());
    const std::optional<int> characterID = ChosenCharacter(individualRelationshipDropdown, GIFTING_CHARACTER_IDS);
    // The same refusal as for the common value; here the choice comes from the shorter table of
    // gifting characters.
    if (value <= 0 || !characterID) return;
    characterRelationshipRecordAsset->CharacterRelationshipRecord().AddIndividualRelationship(
        *characterID, RELATIONSHIP_CONVERSATION_ID, value);
    engine::Log::Info("Debug: individual relationship " + std::to_string(value) + " for character " +
                      std::to_string(*characterID) + ".");
}

void DebugController::UnlockAllCharacterGiftingRecord() {
    if (!characterGiftingRecordAsset) return;
    CharacterGiftingRecord& gifting = characterGiftingRecordAsset->CharacterGiftingRecord();
    for (int characterID : GIFTING_CHARACTER_IDS) {
        // The experience goes through the model's levels, so the record stays one a player could have.
        CharacterGiftingRecordModel model(characterID);
        model.AddExp(NEW_GIFTING_RECORD_EXP);
        gifting.AddRecord(model);
    }
    engine::Log::Info("Debug: every gifting character has a gifting record.");
}

// Pads to three digits but never cuts: 7 becomes "007" and 1234 stays "1234". The buffer holds
// seven characters and the closing zero.
std::string DebugController::CGID(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

void DebugController::UnlockAllCG() {
    if (!chapterRecordAsset) return;
    for (int number = 1; number <= CG_COUNT; ++number) chapterRecordAsset->ChapterRecord().UnlockCG(CGID(number));
    engine::Log::Info("Debug: every CG is unlocked.");
}

void DebugController::ShowLog() { DebugLog::ShowLog(true); }

void DebugController::ClearRecord() {
    // Looked for again: the kept app root may have come after this controller started.
    if (!playerPersistentData) playerPersistentData = engine::WeakRef<PlayerPersistentData>(DebugControllerFindRecordStore());
    // Still null only if the search just above found no store either.
    PlayerPersistentData* store = playerPersistentData.Get();
    if (!store) {
        engine::Log::Warning("Debug: there is no record store; nothing is reset.");
        return;
    }
    store->ResetRecord();
    engine::Log::Info("Debug: every record is reset.");
}
