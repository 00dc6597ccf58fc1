/*
 * Resolves an actor's shown name, treating an empty display field like a missing one.
 */
#include "dialogue/database/Actor.h"

namespace dialogue {

std::string Actor::DisplayName() const {
    const Field* field = FindField(DISPLAY_NAME_FIELD);
    if (field && !field->value.empty()) return field->value;
    return Name();
}

} // namespace dialogue
