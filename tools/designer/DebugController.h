#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Dropdown;
class InputField;
} // namespace engine
class ChapterRecordAsset;
class CharacterGiftingRecordAsset;
class CharacterRelationshipRecordAsset;
class PlayerAccountRecordAsset;
class PlayerPersistentData;

// The designer scene's shortcuts through the game: unlock the routes' chapters, fill the
// account, add relationship values, give gifting records and CGs, show the on-screen log
// and wipe the save. Every operation changes the records in memory; the record store
// saves them as it always does. Each one logs what it did, so the on-screen log tells
// the designer it happened.
class DebugController : public engine::Component {
public:
    struct ChapterRange {
        int chapter;
        int sections;
    };
    static constexpr std::array<ChapterRange, 4> COMMON_ROUTE_CHAPTERS {{{1, 8}, {2, 15}, {3, 12}, {4, 17}}};
    static constexpr std::array<ChapterRange, 4> CHARACTER_ROUTE_CHAPTERS {{{11, 21}, {12, 19}, {13, 17}, {14, 18}}};
    static constexpr std::array<ChapterRange, 5> SIDE_STORY_CHAPTERS {{{20, 6}, {21, 6}, {22, 6}, {23, 6}, {24, 6}}};
    // Gifting and individual relationships.
    static constexpr std::array<int, 4> GIFTING_CHARACTER_IDS {5, 6, 7, 10};
    static constexpr std::array<int, 6> COMMON_RELATIONSHIP_CHARACTER_IDS {5, 6, 7, 10, 29, 28};
    static constexpr int SIDE_STORY_GIFTING_EXP = 99999;
    static constexpr int NEW_GIFTING_RECORD_EXP = 300;
    static constexpr int DEV_COINS = 9999;
    static constexpr int DEV_STORY_TICKETS = 5;
    static constexpr int DEV_DIAMONDS = 9999;
    static constexpr int DEV_MOTEL_POINTS = 9999;
    static constexpr int RELATIONSHIP_CONVERSATION_ID = 1;
    static constexpr int CG_COUNT = 39;

    // Settings.
    PlayerAccountRecordAsset* playerAccountRecordAsset = nullptr;
    ChapterRecordAsset* chapterRecordAsset = nullptr;
    CharacterRelationshipRecordAsset* characterRelationshipRecordAsset = nullptr;
    CharacterGiftingRecordAsset* characterGiftingRecordAsset = nullptr;
    engine::Dropdown* commonRelationshipDropdown = nullptr;
    engine::InputField* commonRelationshipValueInputField = nullptr;
    engine::Dropdown* individualRelationshipDropdown = nullptr;
    engine::InputField* individualRelationshipValueInputField = nullptr;

    void UnlockAllCommonChapters();
    void UnlockAllCharacterChapters();
    void UnlockAllSideChapters();
    void ActivateDevMode();
    void AddCommonRelationship();
    void AddIndividualRelationship();
    void UnlockAllCharacterGiftingRecord();
    void UnlockAllCG();
    void ShowLog();
    void ClearRecord();

    // The value a relationship input holds: its whole text as a decimal integer, else 0.
    static int ParseRelationshipValue(const std::string& text);
    // "001".."039".
    static std::string CGID(int number);

    void Start() override;

private:
    // Makes every section of the route available and unlocked, and finished where `finished` says.
    template <std::size_t N>
    void UnlockRoute(const std::array<ChapterRange, N>& route, const std::function<bool(int position, int section)>& finished);
    // The character at the dropdown's position in `ids`, if the dropdown points into it.
    template <std::size_t N>
    static std::optional<int> ChosenCharacter(const engine::Dropdown* dropdown, const std::array<int, N>& ids);

    engine::WeakRef<PlayerPersistentData> playerPersistentData;
};
