#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
}

// The motel's camera on screens of any shape: on a screen wider than the reference
// aspect it shows less height, so the set's width stays in view, and moves down by the
// height it lost at the top, so the bottom edge of the view (the road) stays put. On a
// narrower screen it keeps its authored size and the sides are cut. Applied when it
// starts and again whenever the screen's shape changes (a desktop window resized),
// always from the authored size and place.
class BreedingSceneCamera : public engine::Component {
public:
    // Settings.
    engine::Camera* mainCamera = nullptr;
    engine::Vector2 cameraAspectRatioReference{16.0f, 9.0f};

    float AuthoredSize() const { return cameraSize; }

    void Start() override;
    void LateUpdate() override;

private:
    void Adjust();

    float cameraSize = 0.0f;
    float authoredY = 0.0f;
    float adjustedAspect = 0.0f;
};
