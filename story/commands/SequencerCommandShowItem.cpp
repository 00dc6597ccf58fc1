/*
 * Passes an item id to the scene controller to show it. An empty id is reported as an error and
 * never reaches the controller; the command finishes either way.
 */
#include "story/commands/SequencerCommandShowItem.h"

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandShowItem::Start() {
    const std::string id = GetParameter(0);
    if (id.empty()) {
        ErrorIfDebug(Sequencer("ShowItem(id[{1}])", id));
    } else if (StorySceneController* controller = Controller()) {
        controller->ShowItem(id);
    }
    Finish();
}
