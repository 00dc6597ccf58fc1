#pragma once

#include <vector>

#include "chapters/selection/UIChapterRouteBehaviour.h"
#include "engine/core/Event.h"

// The character routes' tab: each route's node panel carries a reset button for the
// individual relationship with that route's character; a confirmed reset is announced
// with the character's id (the listener performs it).
class UIChapterCharacterRouteBehaviour : public UIChapterRouteBehaviour {
public:
    engine::Event<int> OnRelationshipResetClicked;

    // The reset button of node panel i stands for characterID[i]; panels without a
    // button, or beyond the list, announce nothing.
    void InitResetButton(const std::vector<int>& characterID);

private:
    std::vector<engine::Connection> resetConnections;
};
