#pragma once

// One relationship change of a story script, as the relationship controller announces it.
struct RelationshipAddedEventArgs {
    int actorID = 0;
    // The change as passed in: negative for a decrease.
    int relationshipAddedValue = 0;
    // The character's sum of the changed kind after the change.
    int relationshipSum = 0;
};
