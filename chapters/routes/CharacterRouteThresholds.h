#pragma once

// The common relationship a character's route needs before it opens. The route
// choice after the common route and the chapter selection's route buttons read the
// same table, so a threshold is changed in one place.
class CharacterRouteThresholds {
public:
    // The minimal common relationship sum for `characterID`'s route (0 for a character
    // without a route).
    static int GetMinRelationship(int characterID);
};
