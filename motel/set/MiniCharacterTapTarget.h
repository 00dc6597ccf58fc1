#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

class MiniCharacterController;

// Stops a walking figure when a finger comes down on it: a touch that begins inside the
// figure's area (world units about the point between its feet) and not on a piece of UI
// stops the figure (StopMotion). Checked after the frame's updates, when the event system
// has already claimed the touches that land on UI.
class MiniCharacterTapTarget : public engine::Component {
public:
    // Settings.
    MiniCharacterController* controller = nullptr;
    engine::Rect area{-0.42f, 0.0f, 0.84f, 1.85f};

    // Whether a world point lies on the figure.
    bool Covers(engine::Vector2 worldPoint) const;

    void LateUpdate() override;
};
