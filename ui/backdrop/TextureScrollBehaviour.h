#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"

namespace engine {
class Image;
}

// Scrolls the texture of the image on its object (the "_MainTex" offset of the image's
// material): once started, each frame the image takes the current offset and the offset
// then moves on by the scroll speed times the frame time. Menu panels use it for
// drifting backgrounds. Stopping puts the offset back to (0, 0); disabling stops it too.
//
// Our images have no material of their own, so the offset is kept here (TextureOffset)
// for the image's drawing to read; the image is found on this object at creation.
class TextureScrollBehaviour : public engine::Component {
public:
    static constexpr const char* TEXTURE_PROPERTY = "_MainTex";

    // Settings: texture units per second.
    float scrollSpeedX = 0.05f;
    float scrollSpeedY = 0.0f;
    // A drifting background is decoration: it moves on in steps of this many seconds, so
    // a screen left open wakes the game a few times a second, not every frame. 0: every
    // frame.
    float stepSeconds = 0.1f;

    // Only when stopped.
    void ScrollStart();
    // Only when running.
    void ScrollStop();

    bool IsStopped() const { return isStopped; }
    // The offset the image shows now.
    engine::Vector2 TextureOffset() const { return appliedOffset; }
    engine::Image* GetImage() const { return image; }

    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine ScrollRoutine();

    engine::Image* image = nullptr;
    engine::RoutineHandle routine;
    bool isStopped = true;
    engine::Vector2 offset;
    engine::Vector2 appliedOffset;
};
