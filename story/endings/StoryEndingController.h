#pragma once

#include <map>
#include <string>

#include "content/ChapterNodeModel.h"
#include "content/EndingInfo.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

class ChapterRecordAsset;
class StoryEndingView;
class StorySceneFlowController;
struct ConversationFinishEventArgs;
namespace dialogue {
class DialogueSystem;
}

// Knows how the current section can end (its chapter node, loaded by address on the
// first frame) and ends the story when one of the node's ending conversations finishes
// at its last line: the flow controller raises OnStoryEnded (the stage clears, the
// ending view shows what follows), the chapter record takes the ending, and the current
// section becomes the ending's next one, so retry and next-section offers act on it.
//
// A conversation that is no ending changes nothing. When the story has nowhere to go (the
// node did not load, or a conversation that is no ending finished and nothing else runs),
// the dead end is logged and the view offers the way back to the menu, so a scene with
// bad content never waits for ever.
//
// The node is content held by this component's load handle; the record asset lives for
// the run; the flow controller, the view and the runtime are parts of the scene.
class StoryEndingController : public engine::Component {
public:
    // Settings.
    StorySceneFlowController* storySceneFlowController = nullptr;
    ChapterRecordAsset* chapterRecordAsset = nullptr;
    // Where the dead-end offer opens; null: none (logged only).
    StoryEndingView* storyEndingView = nullptr;
    // Null: the active story context's runtime.
    dialogue::DialogueSystem* dialogueSystem = nullptr;

    // The section's node once loaded (null before, and when it could not load).
    const ChapterNodeModel* CurrentChapterNodeModel() const { return currentChapterNodeModel; }
    bool IsNodeMissing() const { return nodeMissing; }
    const std::map<std::string, EndingInfo>& EndingConversationDict() const { return endingConversationDict; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    dialogue::DialogueSystem& System() const;
    void OnNodeLoaded(ChapterNodeModel* node);
    void CheckEndingConversations() const;
    void OnConversationFinish(const ConversationFinishEventArgs& args);
    void UpdateChapterRecord(const EndingInfo& ending) const;
    engine::Routine OfferWayBackIfStuck(std::string title);

    engine::AssetHandle<ChapterNodeModel> nodeHandle;
    const ChapterNodeModel* currentChapterNodeModel = nullptr;
    bool nodeMissing = false;
    std::map<std::string, EndingInfo> endingConversationDict;
    engine::Connection finishConnection;
};
