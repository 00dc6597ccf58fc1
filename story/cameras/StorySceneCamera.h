#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tweens/Sequence.h"
#include "story/cameras/VibrateArg.h"

namespace engine {
class Camera;
}

// The camera that frames the current location. The component sits on the camera rig:
// GoTo places the rig on a location, while a sweep or a shake moves the camera (a child
// of the rig) about its own resting local position. On its first frame the camera's
// size is matched to the screen and the resulting size and local position become the
// rest state a sweep returns to.
//
// Only one sequence runs at a time: a new location, sweep or shake completes the
// running one first (a sweep completed early snaps back to the rest state). The camera
// is not owned; it must live as long as this component (it is built as its child).
class StorySceneCamera : public engine::Component {
public:
    enum class AnimationTrack { LEFT_TO_RIGHT = 0, RIGHT_TO_LEFT = 1, TOP_TO_BOTTOM = 2, BOTTOM_TO_TOP = 3 };

    // Settings.
    engine::Camera* mainCamera = nullptr;
    // The design's aspect (width, height).
    engine::Vector2 cameraAspectRatioReference {16.0f, 9.0f};
    // Size during a sweep = camZoomRatio x the rest size (below 1 zooms in).
    float camZoomRatio = 0.8f;
    // Seconds of a sweep.
    float camMoveDuration = 3.0f;

    // Places the rig at `position` at once.
    void GoTo(engine::Vector3 position);
    void CameraAnimation(AnimationTrack track);
    void Vibrate(const VibrateArg& arg);

    float DefaultCamOrthSize() const { return defaultCamOrthSize; }
    engine::Vector3 DefaultCameraLocalPosition() const { return defaultCameraLocalPosition; }
    // A sweep or shake is running.
    bool IsAnimating() const;

    void Start() override;
    void OnDestroy() override;

private:
    void CompleteSequence();
    void ReturnToDefaults();

    float defaultCamOrthSize = 5.0f;
    engine::Vector3 defaultCameraLocalPosition;
    engine::SequencePtr sequence;
};

// Member names by value, for command parameters and messages.
inline std::span<const std::string_view> EnumNames(StorySceneCamera::AnimationTrack) {
    static constexpr std::array<std::string_view, 4> names {"LEFT_TO_RIGHT", "RIGHT_TO_LEFT", "TOP_TO_BOTTOM",
                                                            "BOTTOM_TO_TOP"};
    return names;
}
