/*
 * Picks an exit effect by name and has the scene controller take the comics panel away with it.
 */
#include "story/commands/SequencerCommandHideComics.h"

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandHideComics::Start() {
    const std::string effect = GetParameter(0, "SLIDE_OUT_RIGHT");
    std::optional<int> value = ParseEnum(effect, StoryCommandNames::EXIT_EFFECT, true);
    if (!value) {
        WarnAlways(Sequencer("HideComics() ExitEffect '{1}' wasn't found.", effect));
        // An unknown effect is replaced rather than refused, so a typing error in the script
        // cannot leave the panel on screen.
        value = static_cast<int>(StoryComicsBehaviour::ExitEffect::SLIDE_OUT_RIGHT);
    }
    if (StorySceneController* controller = Controller()) {
        controller->HideComics(static_cast<StoryComicsBehaviour::ExitEffect>(*value));
    }
    Finish();
}
