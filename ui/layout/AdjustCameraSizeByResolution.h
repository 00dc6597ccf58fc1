#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Camera;
}

// Adapts an orthographic camera to the screen's shape: on a screen narrower than the
// reference aspect the camera's size grows so the reference width stays in view. A
// plain object, made where needed (the story and motel cameras); it keeps no state.
class AdjustCameraSizeByResolution {
public:
    enum class MatchMode { ALWAYS = 0, WHEN_GREATER = 1, WHEN_SMALLER = 2 };

    // With ref = reference width / height and a = the camera's aspect: when the mode's
    // condition holds (a < ref for WHEN_SMALLER, a > ref for WHEN_GREATER, always for
    // ALWAYS), the orthographic size becomes size * ref / a. Both names do the same.
    void MatchCameraSizeToWidth(engine::Camera& camera, engine::Vector2 aspectRatioReference, MatchMode matchMode);
    void MatchCameraSizeToHeight(engine::Camera& camera, engine::Vector2 aspectRatioReference, MatchMode matchMode);

    // The size a camera of `aspect` and `size` gets; `size` when the mode does not
    // apply, or when either aspect has no area.
    static float MatchedSize(float size, float aspect, engine::Vector2 aspectRatioReference, MatchMode matchMode);
};
