#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/tweens/PunchTween.h"
#include "engine/tweens/ShakeTween.h"
#include "engine/tweens/ValueTween.h"

namespace engine {
class Transform;
}

// Tweens of an engine::Transform, registered with the TweenManager like every factory of
// Tweens.h. Each is bound to the transform: once its game object is destroyed the tween
// stops silently, and TweenManager::Kill(transform or its game object) ends it.
//
// Moves set the world position (Move*) or the local position (LocalMove*); the per-axis
// forms change that one coordinate and leave the others to whatever else moves them.
// Scales set the local scale. Punches and shakes work on the local position, the local
// rotation (offsets in Euler degrees) and the local scale, and end exactly at the value
// the transform had when they started.
namespace engine::Tweens {

ValueTweenPtr<Vector3> Move(Transform& transform, Vector3 end, float duration);
ValueTweenPtr<float> MoveX(Transform& transform, float end, float duration);
ValueTweenPtr<float> MoveY(Transform& transform, float end, float duration);
ValueTweenPtr<float> MoveZ(Transform& transform, float end, float duration);
ValueTweenPtr<Vector3> LocalMove(Transform& transform, Vector3 end, float duration);
ValueTweenPtr<float> LocalMoveX(Transform& transform, float end, float duration);
ValueTweenPtr<float> LocalMoveY(Transform& transform, float end, float duration);
ValueTweenPtr<float> LocalMoveZ(Transform& transform, float end, float duration);

// How a rotation tween turns: Shortest blends the rotations the short way round (a turn
// of 270 degrees goes 90 the other way); Euler blends the Euler angles from the current
// ones (as EulerAngles() reads them, each in [0, 360)) to `end`, so it may spin several
// times (0 to 720 about z turns twice) and ends with exactly Quaternion::Euler(end).
enum class RotateMode { Shortest, Euler };

// To world Euler angles `end` (degrees).
TweenPtr Rotate(Transform& transform, Vector3 end, float duration, RotateMode mode = RotateMode::Shortest);
// To local Euler angles `end` (degrees).
TweenPtr LocalRotate(Transform& transform, Vector3 end, float duration, RotateMode mode = RotateMode::Shortest);

ValueTweenPtr<Vector3> Scale(Transform& transform, Vector3 end, float duration);
ValueTweenPtr<Vector3> Scale(Transform& transform, float end, float duration);
ValueTweenPtr<float> ScaleX(Transform& transform, float end, float duration);
ValueTweenPtr<float> ScaleY(Transform& transform, float end, float duration);
ValueTweenPtr<float> ScaleZ(Transform& transform, float end, float duration);

// See PunchTween for `vibrato` (swings over the whole duration) and `elasticity`.
std::shared_ptr<PunchTween> PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                          float elasticity = 1.0f);
std::shared_ptr<PunchTween> PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                          float elasticity = 1.0f);
std::shared_ptr<PunchTween> PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                       float elasticity = 1.0f);

// See ShakeTween for `vibrato` (points over the whole duration) and `randomness`. A float
// strength shakes the position and scale in x and y and the rotation about z (the 2D
// cases); a Vector3 strength gives each axis its own.
std::shared_ptr<ShakeTween> ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                                          float randomness = 90.0f, bool fadeOut = true);
std::shared_ptr<ShakeTween> ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                                          float randomness = 90.0f, bool fadeOut = true);
std::shared_ptr<ShakeTween> ShakeRotation(Transform& transform, float duration, float strength, int vibrato = 10,
                                          float randomness = 90.0f, bool fadeOut = true);
std::shared_ptr<ShakeTween> ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                                          float randomness = 90.0f, bool fadeOut = true);
std::shared_ptr<ShakeTween> ShakeScale(Transform& transform, float duration, float strength, int vibrato = 10,
                                       float randomness = 90.0f, bool fadeOut = true);
std::shared_ptr<ShakeTween> ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                                       float randomness = 90.0f, bool fadeOut = true);

} // namespace engine::Tweens
