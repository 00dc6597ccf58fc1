/*
 * Collects all parameters as character ids, in script order, and gives the list to the scene
 * controller.
 */
#include "story/commands/SequencerCommandShowCharacters.h"

#include <vector>

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandShowCharacters::Start() {
    std::vector<int> ids;
    for (int i = 0; i < ParameterCount(); ++i) {
        std::optional<int> id = ParameterAsStrictInt(i);
        if (!id) {
            WarnIfDebug(Sequencer("ShowCharacters(int[] characterID) id '{1}' wasn't found.", GetParameter(i)));
            // A bad id keeps its place as -1 instead of being dropped, so the others hold their
            // positions: (3, x, 12) becomes 3, -1, 12.
            id = -1;
        }
        ids.push_back(*id);
    }
    // "ShowCharacters()" reads as one empty parameter in some writers' hands.
    if (ids.size() == 1 && GetParameter(0).empty()) ids.clear();
    if (StorySceneController* controller = Controller()) controller->ShowCharacters(ids);
    Finish();
}
