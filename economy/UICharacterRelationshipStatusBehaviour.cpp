/*
 * Writes the relationship value into its label, ignoring the call when no label is wired.
 */
#include "economy/UICharacterRelationshipStatusBehaviour.h"

#include "engine/ui/RichText.h"

void UICharacterRelationshipStatusBehaviour::SetRelationship(const std::string& text) {
    if (relationshipText) relationshipText->SetText(text);
}
