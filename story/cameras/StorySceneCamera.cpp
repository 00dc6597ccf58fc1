/*
 * Moves the view of the current location, either by placing the rig or by animating the camera
 * beneath it. Sweeps and shakes touch only the camera's local position and size, so the rest state
 * captured in Start stays valid wherever GoTo puts the rig. Start has to run before a sweep,
 * because the sweep's size and offsets are computed from that state. Each movement begins with
 * CompleteSequence, so a sweep's own ending restores the rest state before the next movement reads
 * the position.
 */
#include "story/cameras/StorySceneCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Screen.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "ui/layout/AdjustCameraSizeByResolution.h"

using engine::Vector3;

void StorySceneCamera::Start() {
    if (!mainCamera) mainCamera = gameObject()->GetComponentInChildren<engine::Camera>(true);
    if (!mainCamera) return;
    // Matching comes before the two reads below, so the rest size already suits the screen. Read
    // earlier, the unmatched size would come back after the first sweep.
    AdjustCameraSizeByResolution().MatchCameraSizeToWidth(*mainCamera, cameraAspectRatioReference,
                                                          AdjustCameraSizeByResolution::MatchMode::WHEN_GREATER);
    defaultCamOrthSize = mainCamera->OrthographicSize();
    defaultCameraLocalPosition = mainCamera->transform()->LocalPosition();
}

void StorySceneCamera::OnDestroy() {
    // The sequence's callbacks capture this component, so it must not run on after the component
    // is gone.
    if (sequence) sequence->Kill();
}

// A sequence that ended by itself stays in the pointer until the next movement, so the pointer
// alone does not tell whether one is running.
bool StorySceneCamera::IsAnimating() const { return sequence && sequence->IsActive(); }

void StorySceneCamera::CompleteSequence() {
    if (sequence && sequence->IsActive()) sequence->Complete();
    sequence.reset();
}

void StorySceneCamera::ReturnToDefaults() {
    if (!mainCamera) return;
    mainCamera->SetOrthographicSize(defaultCamOrthSize);
    mainCamera->transform()->SetLocalPosition(defaultCameraLocalPosition);
}

void StorySceneCamera::GoTo(Vector3 position) {
    CompleteSequence();
    transform()->SetPosition(position);
}

void StorySceneCamera::CameraAnimation(AnimationTrack track) {
    CompleteSequence();
    if (!mainCamera) return;
    sequence = engine::Tweens::NewSequence();
    sequence->SetTarget(this);

    const float restSize = defaultCamOrthSize;
    const float sweepSize = camZoomRatio * restSize;
    mainCamera->SetOrthographicSize(sweepSize);
    // Casting before the division keeps the fraction: 1920 by 1080 gives 1.78, not 1. A height of
    // zero counts as a square screen.
    const float screenAspect =
        engine::Screen::Height() > 0 ? static_cast<float>(engine::Screen::Width()) / engine::Screen::Height() : 1.0f;
    // Orthographic size is half the view's height, so the smaller view can shift by the size
    // difference and stay inside the rest frame. With a rest size of 5 and a ratio of 0.8 the
    // sweep size is 4, so dy is 1 and, at 16:9, dx is 1.78.
    const float dx = (restSize - sweepSize) * screenAspect;
    const float dy = restSize - sweepSize;

    engine::Transform& camera = *mainCamera->transform();
    const Vector3 rest = defaultCameraLocalPosition;
    const Vector3 now = camera.LocalPosition();
    Vector3 start = now;
    Vector3 end;
    switch (track) {
    case AnimationTrack::LEFT_TO_RIGHT: start.x -= dx; end = {dx, rest.y, rest.z}; break;
    case AnimationTrack::RIGHT_TO_LEFT: start.x += dx; end = {-dx, rest.y, rest.z}; break;
    case AnimationTrack::TOP_TO_BOTTOM: start.y += dy; end = {rest.x, -dy, rest.z}; break;
    case AnimationTrack::BOTTOM_TO_TOP: start.y -= dy; end = {rest.x, dy, rest.z}; break;
    default:
        // An unknown track only changes the size; the empty sweep still ends at rest.
        sequence->AppendCallback([this] { ReturnToDefaults(); });
        return;
    }
    camera.SetLocalPosition(start);
    auto move = engine::Tweens::LocalMove(camera, end, camMoveDuration);
    move->SetEase(engine::Ease::InOutSine);
    sequence->Append(move);
    sequence->OnComplete([this] { ReturnToDefaults(); });
}

void StorySceneCamera::Vibrate(const VibrateArg& arg) {
    // Ending a sweep first puts the camera back at rest, so the shake swings around the rest
    // position and not around a point in mid-sweep.
    CompleteSequence();
    if (!mainCamera) return;
    sequence = engine::Tweens::NewSequence();
    sequence->SetTarget(this);
    sequence->Append(engine::Tweens::ShakePosition(*mainCamera->transform(), arg.duration, arg.strength, arg.vibrato,
                                                   arg.randomness, true));
}
