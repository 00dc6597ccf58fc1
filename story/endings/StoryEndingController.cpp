/*
 * Turns a finished conversation into the end of the section. Start loads the section's chapter
 * node, and OnNodeLoaded indexes its endings by conversation title. OnConversationFinish looks
 * each finished title up there; a match ends the story through the flow controller, writes the
 * chapter record and then moves the current section on. A title that matches nothing goes to a
 * routine that checks one frame later whether the story is stuck. The current section ID is shared
 * through StorySceneController, so the order in which it is read and replaced matters.
 */
#include "story/endings/StoryEndingController.h"

#include "content/story/StoryEndingTypeNames.h"
#include "dialogue/DialogueSystem.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "records/ChapterRecord.h"
#include "records/ChapterRecordAsset.h"
#include "story/context/StorySceneContext.h"
#include "story/controller/StorySceneController.h"
#include "story/controller/StorySceneDialogueEvent.h"
#include "story/controller/StorySceneFlowController.h"
#include "story/endings/StoryEndingView.h"

namespace {

std::string TypeName(StoryEndingType type) {
    const auto names = EnumNames(type);
    // A negative value turns into a huge index here, so the one bounds check catches values on
    // both sides of the range. With six names, for example, value 6 would come out as the text
    // "6".
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(type));
}

} // namespace

dialogue::DialogueSystem& StoryEndingController::System() const {
    return dialogueSystem ? *dialogueSystem : StorySceneContext::Active().System();
}

void StoryEndingController::Start() {
    const std::optional<ChapterID>& id = StorySceneController::CurrentChapterID();
    const std::string address = id ? ChapterNodeModel::Address(*id) : std::string();
    // Until the callback runs, currentChapterNodeModel stays null and OnConversationFinish
    // recognises no ending.
    nodeHandle = engine::Assets::LoadAsync<ChapterNodeModel>(address, [this](ChapterNodeModel* node) { OnNodeLoaded(node); });
}

void StoryEndingController::OnEnable() {
    finishConnection = StorySceneDialogueEvent::OnConversationFinish().Subscribe(
        [this](StorySceneDialogueEvent*, const ConversationFinishEventArgs& args) { OnConversationFinish(args); });
}

// The subscribed handler captures this component, so it must not stay connected while the
// component is disabled.
void StoryEndingController::OnDisable() { finishConnection.Disconnect(); }

void StoryEndingController::OnNodeLoaded(ChapterNodeModel* node) {
    if (!node) {
        // Set only on a failed load. It lets OnConversationFinish tell a node that will not come
        // from one that is still on its way.
        nodeMissing = true;
        const std::optional<ChapterID>& id = StorySceneController::CurrentChapterID();
        engine::Log::Error("The chapter node " + (id ? ChapterNodeModel::Address(*id) : std::string("(no section)")) +
                           " could not be loaded, so this section's endings are unknown; when its story finishes, "
                           "the way back to the menu is offered.");
        return;
    }
    currentChapterNodeModel = node;
    endingConversationDict.clear();
    // Titles are the keys, so if two endings name the same conversation the later one in the
    // node's list replaces the earlier.
    for (const EndingInfo& ending : node->EndingInfos()) endingConversationDict[ending.EndingConversation()] = ending;
    CheckEndingConversations();
}

// An ending whose conversation is not in the database can never be reached; the
// designers hear of it when the section starts, not when a player is stuck.
void StoryEndingController::CheckEndingConversations() const {
    const dialogue::DialogueDatabase& database = System().MasterDatabase();
    for (const auto& [title, ending] : endingConversationDict) {
        // The check only reports; an ending without a conversation stays in the dictionary.
        if (database.GetConversation(title)) continue;
        engine::Log::Warning("The ending conversation " + title + " of " + currentChapterNodeModel->ChapterID().Identifier() +
                             " is not in the dialogue database; that ending can never be reached.");
    }
}

void StoryEndingController::OnConversationFinish(const ConversationFinishEventArgs& args) {
    if (!currentChapterNodeModel) {
        // Still loading: not recognised. Never loading: the story has nowhere to go.
        if (nodeMissing) StartRoutine(OfferWayBackIfStuck(args.conversationTitle));
        return;
    }
    auto found = endingConversationDict.find(args.conversationTitle);
    if (found == endingConversationDict.end()) {
        StartRoutine(OfferWayBackIfStuck(args.conversationTitle));
        return;
    }
    // A copy, so the ending stays valid whatever the handlers run by EndStory do.
    const EndingInfo ending = found->second;
    if (storySceneFlowController) storySceneFlowController->EndStory(currentChapterNodeModel, ending.EndingType());
    // Must come before SetCurrentChapterID, because UpdateChapterRecord reads the current section
    // to know which chapter was just played. The other way round, the next chapter would be marked
    // as finished.
    UpdateChapterRecord(ending);
    if (ending.HasNextChapter()) StorySceneController::SetCurrentChapterID(ending.NextChapter());
}

void StoryEndingController::UpdateChapterRecord(const EndingInfo& ending) const {
    const std::optional<ChapterID>& current = StorySceneController::CurrentChapterID();
    if (!chapterRecordAsset || !current) return;
    ChapterRecord& record = chapterRecordAsset->ChapterRecord();
    // Each case returns, so only a value outside the list reaches the warning below. A game over
    // unlocks its ending without finishing the chapter, and only the last group opens the next
    // chapter.
    switch (ending.EndingType()) {
    case StoryEndingType::GAME_OVER: record.UnlockGameOverEnding(*current); return;
    case StoryEndingType::TRIAL_END:
    case StoryEndingType::SIDE_STORY_END: record.FinishChapter(*current); return;
    case StoryEndingType::STAGE_CLEAR:
    case StoryEndingType::COMMON_ROUTE_END:
    case StoryEndingType::CHARACTER_ROUTE_END:
        record.FinishChapter(*current);
        if (ending.HasNextChapter()) record.SetChapterAvailable(ending.NextChapter(), true);
        return;
    }
    engine::Log::Warning("No match StoryEndingType found as " + TypeName(ending.EndingType()));
}

// A conversation that is no ending may hand over to another one (a link, a script); only
// when nothing runs a frame later is the story stuck.
engine::Routine StoryEndingController::OfferWayBackIfStuck(std::string title) {
    // The title is a by-value parameter because the event arguments may be gone when the routine
    // resumes.
    co_await engine::NextFrame();
    if (System().IsConversationActive()) co_return;
    // Another conversation may have ended the story during that frame, and its own follow-up is
    // then on the way.
    if (storySceneFlowController && storySceneFlowController->IsStoryEnded()) co_return;
    const std::optional<ChapterID>& id = StorySceneController::CurrentChapterID();
    engine::Log::Warning("The conversation " + title + " finished but is no ending of " +
                         (id ? id->Identifier() : std::string("this section")) +
                         ", and nothing follows it; the way back to the menu is offered.");
    if (storyEndingView) storyEndingView->ShowBackMenuDialog();
}
