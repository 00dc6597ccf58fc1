#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

namespace dialogue {
class TextTable;
}
namespace engine {
class RectTransform;
}
class ChapterNodeModel;
class ChapterRecord;
class ChapterSelectionController;
class ChapterSelectNodeBehaviour;
class CharacterRelationshipRecord;
class UIChapterCharacterRouteBehaviour;
class UIChapterRoutePanel;
class UIChapterRouteBehaviour;

// The chapter selection screen's set-up. When it starts it gives each tab its start
// nodes (the tabs draw their graphs), binds the character panels' reset buttons to the
// route characters, and one frame later reads the records: which chapters and routes
// are open, each button's progress and unlock percentage, the graphs' colours, the game
// over endings seen, and where the last-played marker sits. What a chapter button does
// when tapped is decided here: a notice for a locked one, its node panel otherwise.
//
// The records are reached through the chapter selection controller and live for the
// run; the screen reads them once (changes while it is open show the next time it is
// built), except that a confirmed relationship reset is written at once. Start nodes are
// held by whoever loaded them; a missing one is null. Everything else is a non-owning
// reference into the screen's tree.
class ChapterSelectionView : public engine::Component {
public:
    static constexpr const char* COMMON_LOCK_KEY = "UI_COMMON_BUTTON_LOCK";
    static constexpr const char* CHARACTER_LOCK_KEY = "UI_CHARACTER_BUTTON_LOCK";
    static constexpr const char* COMMON_ROUTE_FINISH_AGAIN_KEY = "UI_COMMON_ROUTE_FINISH_AGAIN";
    static constexpr const char* COMMON_ROUTE_NOT_FINISH_KEY = "UI_COMMON_ROUTE_NOT_FINISH";
    static constexpr int FIRST_COMMON_CHAPTER = 1;
    static constexpr int LAST_COMMON_CHAPTER = 4;
    static constexpr int FIRST_CHARACTER_CHAPTER = 11;
    static constexpr int LAST_CHARACTER_CHAPTER = 14;
    // The common route ends with this section.
    static constexpr int COMMON_ROUTE_LAST_CHAPTER = 4;
    static constexpr int COMMON_ROUTE_LAST_SECTION = 17;

    // Settings.
    ChapterSelectionController* chapterSelectionController = nullptr;
    // Entry i starts chapter 1 + i, and chapter 11 + i.
    std::vector<ChapterNodeModel*> commonRouteStartNodes;
    std::vector<ChapterNodeModel*> characterRouteStartNodes;
    // What holds the start nodes loaded while the screen lives.
    std::vector<std::shared_ptr<ChapterNodeModel>> startNodeAssets;
    UIChapterRoutePanel* uIChapterRoutePanel = nullptr;
    UIChapterRouteBehaviour* uICommonRouteBehaviour = nullptr;
    UIChapterCharacterRouteBehaviour* uiCharacterRouteBehaviour = nullptr;
    engine::RectTransform* currentChapterIndicator = nullptr;
    std::shared_ptr<const dialogue::TextTable> textTable;

    bool IsCommonRouteFinish() const { return isCommonRouteFinish; }
    // Whether the record set-up has run.
    bool IsRecordSetUp() const { return isRecordSetUp; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SetupRecordNextFrame();
    void SetupRecord();
    void SetupCommonButtons(const std::vector<int>& finishedCount, const ChapterRecord& record);
    void SetupCharacterButtons(const std::vector<int>& finishedCount, const ChapterRecord& record,
                               const CharacterRelationshipRecord& relationships);
    void UnlockSeenGameOverEndings(const ChapterRecord& record);
    void ScrollToNode(const ChapterSelectNodeBehaviour& node);
    void PlaceLastPlayedMarker(const ChapterRecord& record);
    void OnCharacterRouteClicked(std::size_t index);
    void ShowNotice(const char* key) const;
    void ResetRelationship(int characterID);
    ChapterRecord* Chapters() const;
    CharacterRelationshipRecord* Relationships() const;

    bool isCommonRouteFinish = false;
    bool isRecordSetUp = false;
    std::vector<engine::Connection> buttonConnections;
    engine::Connection resetConnection;
};
