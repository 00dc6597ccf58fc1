/*
 * Reads a comics id, an entry effect and any number of middle effects, then asks the scene
 * controller to show the panel. Only an empty id stops the showing; wrong effect names warn and
 * fall back.
 */
#include "story/commands/SequencerCommandShowComics.h"

#include <vector>

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandShowComics::Start() {
    const std::string id = GetParameter(0);
    if (id.empty()) {
        WarnAlways(Sequencer("ShowComics() id '{1}' wasn't found.", id));
        Finish();
        return;
    }
    const std::string entryText = GetParameter(1, "SLIDE_IN_LEFT");
    std::optional<int> entry = ParseEnum(entryText, StoryCommandNames::ENTRY_EFFECT, true);
    if (!entry) {
        WarnAlways(Sequencer("ShowComics() EntryEffect '{1}' wasn't found.", entryText));
        // The default effect stands in for an unknown one, so the comics still appear.
        entry = static_cast<int>(StoryComicsBehaviour::EntryEffect::SLIDE_IN_LEFT);
    }
    std::vector<StoryComicsBehaviour::MiddleEffect> middle;
    // Middle effects start at index 2, after the id and the entry effect.
    for (int i = 2; i < ParameterCount(); ++i) {
        std::optional<int> effect = ParseEnum(GetParameter(i), StoryCommandNames::MIDDLE_EFFECT, true);
        if (!effect) {
            WarnAlways(Sequencer("ShowComics() MiddleEffect '{1}' wasn't found.", GetParameter(i)));
            // One unknown name discards the whole list, including effects already read, and ends
            // the reading: two good names followed by a bad one give an empty list.
            middle.clear();
            break;
        }
        middle.push_back(static_cast<StoryComicsBehaviour::MiddleEffect>(*effect));
    }
    if (StorySceneController* controller = Controller()) {
        controller->ShowComics(id, static_cast<StoryComicsBehaviour::EntryEffect>(*entry), middle);
    }
    Finish();
}
