/*
 * Turns the reset buttons of the node panels into one event carrying a character's id, pairing
 * panels and ids by index; the panels must already have been made by Initialise.
 */
#include "chapters/selection/UIChapterCharacterRouteBehaviour.h"

#include "chapters/selection/UIChapterNodeBehaviour.h"
#include "economy/UICharacterRelationshipResetButton.h"

void UIChapterCharacterRouteBehaviour::InitResetButton(const std::vector<int>& characterID) {
    // Dropping the old connections first keeps a repeated call from announcing one reset twice.
    resetConnections.clear();
    for (std::size_t i = 0; i < uIChapterNodeBehaviours.size() && i < characterID.size(); ++i) {
        UIChapterNodeBehaviour* panel = uIChapterNodeBehaviours[i];
        if (!panel || !panel->uiCharacterRelationshipResetButton) continue;
        const int id = characterID[i];
        resetConnections.push_back(
            panel->uiCharacterRelationshipResetButton->OnReset.Subscribe([this, id] { OnRelationshipResetClicked.Invoke(id); }));
    }
}
