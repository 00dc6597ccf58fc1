#pragma once

#include <string>

#include "economy/UICharacterStatusSlot.h"

// One character's slot in a relationship list: the figure, the name and a relationship
// value (UICharacterStatusSlot). A character without a relationship yet is a silhouette.
class UICharacterRelationshipStatusBehaviour : public UICharacterStatusSlot {
public:
    // Settings.
    engine::RichText* relationshipText = nullptr;
    engine::GameObject* relationshipUI = nullptr;

    void SetRelationship(const std::string& relationshipText);

protected:
    engine::GameObject* ValueUI() const override { return relationshipUI; }
};
