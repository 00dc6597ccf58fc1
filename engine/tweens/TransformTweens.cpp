/*
 * Builds tweens that drive a Transform's position, rotation and scale. Moves, turns and scalings
 * go through To() with a getter, a setter and an end value; punches and shakes are constructed
 * here and passed through Register(). The closures hold a plain pointer to the transform, which is
 * also given to the tween as its target, so they do not keep the transform alive.
 */
#include "engine/tweens/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tweens/Tweens.h"

namespace engine::Tweens {

namespace {

// One coordinate of a vector property: 0 = x, 1 = y, 2 = z.
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Takes the getter and setter as member function pointers, so one body serves world position,
// local position and scale.
template <typename Get, typename Set>
ValueTweenPtr<float> AxisTween(Transform& transform, int axis, float end, float duration, Get get, Set set) {
    Transform* t = &transform;
    return To<float>(
        [t, axis, get] {
            Vector3 v = (t->*get)();
            return Axis(v, axis);
        },
        [t, axis, get, set](float value) {
            // Reads the whole vector afresh on each update and replaces one coordinate. Tweens on
            // different axes can therefore run together: a MoveY does not undo what a MoveX has
            // just set.
            Vector3 v = (t->*get)();
            Axis(v, axis) = value;
            (t->*set)(v);
        },
        end, duration, t);
}

ValueTweenPtr<float> WorldAxis(Transform& transform, int axis, float end, float duration) {
    return AxisTween(transform, axis, end, duration, &Transform::Position, &Transform::SetPosition);
}
ValueTweenPtr<float> LocalAxis(Transform& transform, int axis, float end, float duration) {
    return AxisTween(transform, axis, end, duration, &Transform::LocalPosition, &Transform::SetLocalPosition);
}
ValueTweenPtr<float> ScaleAxis(Transform& transform, int axis, float end, float duration) {
    return AxisTween(transform, axis, end, duration, &Transform::LocalScale, &Transform::SetLocalScale);
}

// Returns the base TweenPtr because the two modes create tweens of different value types, Vector3
// and Quaternion.
TweenPtr RotateTo(Transform& transform, Vector3 end, float duration, RotateMode mode, bool local) {
    Transform* t = &transform;
    // Euler mode tweens the three angles as plain numbers, so an end of 360 from 0 makes a whole
    // turn. In the other mode the end becomes a rotation first, where 360 and 0 are the same, so
    // full turns are lost.
    if (mode == RotateMode::Euler) {
        auto tween = To<Vector3>(
            [t, local] { return local ? t->LocalEulerAngles() : t->EulerAngles(); },
            [t, local](Vector3 degrees) {
                if (local) {
                    t->SetLocalEulerAngles(degrees);
                } else {
                    t->SetEulerAngles(degrees);
                }
            },
            end, duration, t);
        return tween;
    }
    return To<Quaternion>(
        [t, local] { return local ? t->LocalRotation() : t->Rotation(); },
        [t, local](Quaternion rotation) {
            if (local) {
                t->SetLocalRotation(rotation);
            } else {
                t->SetRotation(rotation);
            }
        },
        Quaternion::Euler(end), duration, t);
}

// Does for punches and shakes what their constructors leave out: sets the target and hands the
// tween to the manager. It returns the concrete type, so callers keep access to members such as
// OffsetAt().
template <typename T>
std::shared_ptr<T> Register(std::shared_ptr<T> tween, const Transform& target) {
    tween->SetTarget(&target);
    TweenManager::Add(tween);
    return tween;
}

// Rotation offsets apply on top of the rotation at the start, which the setter gets back
// exactly for a zero offset; the getter (called once, at the start) records it.
struct RotationOffset {
    Transform* transform;
    // The tween stores one copy of this object as getter and another as setter. The shared pointer
    // makes both use one quaternion; with a plain member, the rotation recorded by the getter
    // would not reach the setter.
    std::shared_ptr<Quaternion> rest = std::make_shared<Quaternion>();

    Vector3 operator()() const {
        *rest = transform->LocalRotation();
        // Zero becomes the tween's rest value, so the setter receives the bare offset in degrees
        // instead of rest angles plus offset.
        return Vector3::Zero();
    }
    void operator()(Vector3 offset) const {
        // Builds on the recorded rotation, not the current one, so offsets do not pile up from
        // frame to frame.
        transform->SetLocalRotation(offset == Vector3::Zero() ? *rest : *rest * Quaternion::Euler(offset));
    }
};

// The zero z puts a ShakeTween in its planar mode and leaves the z coordinate at rest.
Vector3 Planar(float strength) { return {strength, strength, 0.0f}; }

} // namespace

// The lambdas capture the pointer `t` by value; capturing the reference parameter by reference
// would leave them dangling once this function returns.
ValueTweenPtr<Vector3> Move(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return To<Vector3>([t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration, t);
}
ValueTweenPtr<float> MoveX(Transform& transform, float end, float duration) { return WorldAxis(transform, 0, end, duration); }
ValueTweenPtr<float> MoveY(Transform& transform, float end, float duration) { return WorldAxis(transform, 1, end, duration); }
ValueTweenPtr<float> MoveZ(Transform& transform, float end, float duration) { return WorldAxis(transform, 2, end, duration); }

// Works in the parent's space, so the object still follows a moving parent while the tween runs.
ValueTweenPtr<Vector3> LocalMove(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return To<Vector3>([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration, t);
}
ValueTweenPtr<float> LocalMoveX(Transform& transform, float end, float duration) {
    return LocalAxis(transform, 0, end, duration);
}
ValueTweenPtr<float> LocalMoveY(Transform& transform, float end, float duration) {
    return LocalAxis(transform, 1, end, duration);
}
ValueTweenPtr<float> LocalMoveZ(Transform& transform, float end, float duration) {
    return LocalAxis(transform, 2, end, duration);
}

TweenPtr Rotate(Transform& transform, Vector3 end, float duration, RotateMode mode) {
    return RotateTo(transform, end, duration, mode, false);
}
TweenPtr LocalRotate(Transform& transform, Vector3 end, float duration, RotateMode mode) {
    return RotateTo(transform, end, duration, mode, true);
}

ValueTweenPtr<Vector3> Scale(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return To<Vector3>([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration, t);
}
// Sets the same end on the three axes. The start is still read per axis, so a scale of (1, 2, 1)
// going to 3 changes its proportions on the way.
ValueTweenPtr<Vector3> Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}
ValueTweenPtr<float> ScaleX(Transform& transform, float end, float duration) { return ScaleAxis(transform, 0, end, duration); }
ValueTweenPtr<float> ScaleY(Transform& transform, float end, float duration) { return ScaleAxis(transform, 1, end, duration); }
ValueTweenPtr<float> ScaleZ(Transform& transform, float end, float duration) { return ScaleAxis(transform, 2, end, duration); }

// Swings the local position, so `punch` is measured in the parent's space and a moving parent
// still carries the object.
std::shared_ptr<PunchTween> PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                                          float elasticity) {
    Transform* t = &transform;
    return Register(std::make_shared<PunchTween>([t] { return t->LocalPosition(); },
                                                 [t](Vector3 v) { t->SetLocalPosition(v); }, punch, duration, vibrato,
                                                 elasticity),
                    transform);
}

std::shared_ptr<PunchTween> PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato,
                                          float elasticity) {
    // `rest` is filled by its default initializer, which makes a new quaternion on each call; two
    // punches on one transform do not share their recorded rotation.
    RotationOffset offset{&transform};
    return Register(std::make_shared<PunchTween>(offset, offset, punch, duration, vibrato, elasticity), transform);
}

// `punch` is added to the scale, not multiplied: from a scale of 2, a punch of 0.5 swings towards
// 2.5.
std::shared_ptr<PunchTween> PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                                       float elasticity) {
    Transform* t = &transform;
    return Register(std::make_shared<PunchTween>([t] { return t->LocalScale(); },
                                                 [t](Vector3 v) { t->SetLocalScale(v); }, punch, duration, vibrato,
                                                 elasticity),
                    transform);
}

// A single strength shakes in x and y and keeps z still; use the Vector3 overload for depth.
std::shared_ptr<ShakeTween> ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                                          float randomness, bool fadeOut) {
    return ShakePosition(transform, duration, Planar(strength), vibrato, randomness, fadeOut);
}
std::shared_ptr<ShakeTween> ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                                          float randomness, bool fadeOut) {
    Transform* t = &transform;
    return Register(std::make_shared<ShakeTween>([t] { return t->LocalPosition(); },
                                                 [t](Vector3 v) { t->SetLocalPosition(v); }, duration, strength,
                                                 vibrato, randomness, fadeOut),
                    transform);
}

std::shared_ptr<ShakeTween> ShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                                          float randomness, bool fadeOut) {
    // Strength on z alone is not planar for ShakeTween, so directions are drawn in three
    // dimensions and just their z part survives. With strength 10, a direction whose z is 0.6
    // turns the object by 6 degrees, before any fade.
    return ShakeRotation(transform, duration, Vector3{0.0f, 0.0f, strength}, vibrato, randomness, fadeOut);
}
std::shared_ptr<ShakeTween> ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                                          float randomness, bool fadeOut) {
    // As in PunchRotation, the copies passed as getter and setter share the recorded rotation.
    // `strength` is in degrees, since offsets pass through Quaternion::Euler.
    RotationOffset offset{&transform};
    return Register(std::make_shared<ShakeTween>(offset, offset, duration, strength, vibrato, randomness, fadeOut),
                    transform);
}

std::shared_ptr<ShakeTween> ShakeScale(Transform& transform, float duration, float strength, int vibrato,
                                       float randomness, bool fadeOut) {
    // Shakes the x and y scale and leaves z at its rest value.
    return ShakeScale(transform, duration, Planar(strength), vibrato, randomness, fadeOut);
}
std::shared_ptr<ShakeTween> ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato,
                                       float randomness, bool fadeOut) {
    Transform* t = &transform;
    // The offset is added to the scale read at the start, so a strength larger than an axis's
    // scale can carry that axis below zero.
    return Register(std::make_shared<ShakeTween>([t] { return t->LocalScale(); },
                                                 [t](Vector3 v) { t->SetLocalScale(v); }, duration, strength, vibrato,
                                                 randomness, fadeOut),
                    transform);
}

} // namespace engine::Tweens
