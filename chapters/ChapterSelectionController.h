#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "content/ChapterID.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "records/Operation.h"

class ChapterRecord;
class ChapterRecordAsset;
class CharacterRelationshipRecordAsset;
class PlayerAccountRecordAsset;
namespace dialogue {
class TextTable;
}

// Every start of a story section goes through LoadChapter, from any scene: it raises the
// static OnChapterSelect, and the controller of the current scene decides the cost (free,
// one story ticket, or 10 diamonds when no ticket is left), asks the player, records the
// start and loads the story scene. Each request is an Operation that completes with
// success when the story scene is about to load, and with failure or cancellation when it
// is not. One request at a time: a request made while another is open is ignored.
//
// Each scene that can start a section holds exactly one enabled controller. The record
// assets live for the whole run; the story scene is reached through the active story
// context's scene loading and its music through the context's audio.
class ChapterSelectionController : public engine::Component {
public:
    static constexpr int STORY_TICKET_COST = 1;
    static constexpr int DIAMOND_SUBSTITUTE_COST = 10;
    static constexpr int REPLAY_UNLOCK_COST = 10;
    static constexpr float MUSIC_FADE_SECONDS = 0.5f;
    static constexpr const char* STORY_SCENE_NAME = "StoryScene";

    // Settings.
    ChapterRecordAsset* chapterRecordAsset = nullptr;
    PlayerAccountRecordAsset* playerAccountRecordAsset = nullptr;
    // Read by the chapter selection view through this controller.
    CharacterRelationshipRecordAsset* characterRelationshipRecordAsset = nullptr;
    std::shared_ptr<const dialogue::TextTable> textTable;

    // A start request is open; further requests are ignored until it completes.
    static bool isLoadingChapter;
    // The section of the request being handled (none before the first).
    static std::optional<ChapterID> loadingChapterID;
    static engine::Event<ChapterID, std::shared_ptr<Operation>>& OnChapterSelect();

    // Raised when the requested section may be loaded.
    engine::Event<std::shared_ptr<Operation>> OnRequestLoadChapterSuccess;
    // Raised after a replay unlock has been paid.
    engine::Event<ChapterSelectionController*, ChapterID> OnChapterReplayUnlock;

    // Starts a request for `id`; null (and nothing happens) while another one is open.
    // A free section's request has completed when this returns.
    static std::shared_ptr<Operation> LoadChapter(ChapterID id);
    // Whether `id` starts without a ticket: started before, a side story, section 1 of a
    // character route, or chapter 1 sections 1 and 2.
    static bool IsFreeToStart(const ChapterRecord& record, const ChapterID& id);
    // "CP04_SE17" → (4, 17); none for any text that is no identifier.
    static std::optional<ChapterID> ChapterNameToID(std::string_view name);
    // Forgets an open request (a fresh run in tests).
    static void ResetLoadingState();

    // Continues with the latest section of the chapter record.
    void LoadLatestChapter();
    // Offers to unlock the replay of `id`'s chapter for 10 diamonds.
    void UnlockChapterReplay(ChapterID id);

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleChapterSelect(ChapterID id, const std::shared_ptr<Operation>& operation);
    void AskStoryTicket(const std::shared_ptr<Operation>& operation);
    void AskDiamondSubstitute(const std::shared_ptr<Operation>& operation);
    static bool IsShipped(const ChapterID& id);
    void RefuseUnshipped(const ChapterID& id, const std::shared_ptr<Operation>& operation);
    void Grant(const std::shared_ptr<Operation>& operation);
    void LoadRequestedChapter();

    // The request this controller is answering through a dialog; cancelled if the
    // controller goes away first, so the open flag never outlives its scene.
    std::shared_ptr<Operation> pendingOperation;
    engine::Connection selectConnection;
    engine::Connection successConnection;
};
