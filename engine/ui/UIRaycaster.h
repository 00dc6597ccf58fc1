#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// Finds the graphics under a screen point, top-most first: root canvases from the
// highest sort order down (ties: the newer canvas is on top), within a canvas later
// siblings and children before what they draw over. A graphic counts when it is
// active and enabled, a raycast target, contains the point in its own (turned,
// scaled) rectangle, and no canvas group at or above it stops blocking raycasts.
// A disabled canvas inside the tree hides its part, as it does when drawing.
class UIRaycaster {
public:
    struct Hit {
        Graphic* graphic = nullptr;
        GameObject* object = nullptr;
        Canvas* canvas = nullptr;
    };

    static std::vector<Hit> RaycastAll(Vector2 screenPosition);
    // The top-most hit; object is null when nothing is hit.
    static Hit Raycast(Vector2 screenPosition);
};

} // namespace engine
