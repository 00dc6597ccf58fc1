#include "chapters/routes/CharacterRouteThresholds.h"

int CharacterRouteThresholds::GetMinRelationship(int characterID) {
    switch (characterID) {
    case 5: return 15;
    case 6: return 22;
    case 7: return 8;
    case 10: return 5;
    default: return 0; // 8, 9 and every character without a route
    }
}
