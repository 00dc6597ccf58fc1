#pragma once

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogue/flow/Response.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ChapterRecordAsset;
namespace dialogue {
class DialogueSystem;
}

// Diamond-locked choices on the dialogue runtime's side: at every response menu, a
// response whose text carries DIAMOND_TAG is enabled only when the chapter record holds
// its destination entry (conversation id, entry id) as unlocked; the others stay
// disabled, which the story's menu shows as locked. Whenever such a destination entry
// runs, the pair is recorded, so a choice bought once stays open in every replay, and
// the records are saved at once (the diamonds are spent in the same frame).
//
// One execute handler per destination entry is kept for as long as the component is
// enabled. The record asset and the runtime are not owned and outlive the scene.
class DialogueResponseController : public engine::Component {
public:
    static constexpr std::string_view DIAMOND_TAG = "[DIAMOND]";

    // Configured fields.
    ChapterRecordAsset* chapterRecordAsset = nullptr;
    // Null: the game's one runtime.
    dialogue::DialogueSystem* dialogueSystem = nullptr;

    static bool IsDiamondResponse(std::string_view text) { return text.find(DIAMOND_TAG) != std::string_view::npos; }

    // Records the pair as unlocked in the chapter record; a new one is saved at once.
    void UnlockDialogueResponse(int conversationID, int lineID);

    void OnEnable() override;
    void OnDisable() override;

private:
    dialogue::DialogueSystem& System() const;
    void OnResponseMenu(std::vector<dialogue::Response>& responses);

    engine::Connection menuConnection;
    std::map<std::pair<int, int>, engine::Connection> unlockConnections;
};
