#pragma once

#include <vector>

#include "dialogue/flow/Response.h"
#include "dialogue/flow/Subtitle.h"

namespace dialogue {

// What a conversation shows its lines and menus on: the on-screen dialogue panel, the
// text panel of the tests and the story tool. The conversation controller calls these in
// the order of docs/dialogue-runtime.md; the panel reports the player's actions back
// through the DialogueSystem (Continue, ChooseResponse). A panel may call back from
// inside these calls: the controller queues such calls until it has finished its step.
class IDialogueUI {
public:
    virtual ~IDialogueUI() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void ShowSubtitle(const Subtitle& subtitle) = 0;
    virtual void HideSubtitle(const Subtitle& subtitle) = 0;
    // `lastSubtitle` is the line shown before the menu (its entry may be null).
    virtual void ShowResponses(const Subtitle& lastSubtitle, const std::vector<Response>& responses) = 0;
    virtual void HideResponses() = 0;
};

} // namespace dialogue
