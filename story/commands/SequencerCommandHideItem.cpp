/*
 * Tells the scene controller, if there is one, to hide the item, then finishes; it reads no
 * parameters.
 */
#include "story/commands/SequencerCommandHideItem.h"

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandHideItem::Start() {
    if (StorySceneController* controller = Controller()) controller->HideItem();
    Finish();
}
