#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tweens/Tween.h"

namespace engine {

// How a ValueTween blends and offsets its value type. Provided for float, int, Vector2,
// Vector3, Color and Quaternion; another type gets tweens by specialising this.
template <typename T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
};

// Integers blend in double precision and round to the nearest whole number, so large
// counts (coins, diamonds) stay exact and the end value is met exactly.
template <>
struct TweenValueTraits<int> {
    static int Lerp(int a, int b, float t) {
        double span = static_cast<double>(b) - static_cast<double>(a);
        return static_cast<int>(static_cast<std::int64_t>(a) + std::llround(span * t));
    }
    static int Add(int a, int b) { return a + b; }
};

template <>
struct TweenValueTraits<Vector2> {
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
};

template <>
struct TweenValueTraits<Vector3> {
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
};

template <>
struct TweenValueTraits<Color> {
    static Color Lerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

// Rotations take the shortest way; a relative end value is a further rotation.
template <>
struct TweenValueTraits<Quaternion> {
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); }
    static Quaternion Add(Quaternion a, Quaternion b) { return a * b; }
};

// One value moved from its start to an end value through a getter and a setter: the
// generic tween that every typed shortcut (moves, fades, fills, camera sizes, volumes)
// is built on. The start value is read with the getter when the tween starts (after
// its delay), unless SetFrom fixed it; the setter receives every new value, and the end
// value exactly when the tween ends. The getter and setter must stay valid while the
// tween lives: bind the tween to the object they reach (SetTarget, or the `target` of
// Tweens::To) and it never calls them once that object is destroyed.
template <typename T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Traits = TweenValueTraits<T>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(DEFAULT_EASE), getter_(std::move(getter)), setter_(std::move(setter)), end_(end),
          duration_(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f) {}

    // Starts from `start` instead of the value read when the tween starts.
    ValueTween& SetFrom(T start) {
        from_ = start;
        hasFrom_ = true;
        return *this;
    }
    // The end value is an offset from the start value.
    ValueTween& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }

    // Valid once the tween has started.
    T StartValue() const { return start_; }
    T EndValue() const { return relative_ && captured_ ? finish_ : end_; }

protected:
    float LoopDuration() const override { return duration_; }

    void Capture() override {
        if (hasFrom_) {
            start_ = from_;
        } else if (getter_) {
            start_ = getter_();
        }
        finish_ = relative_ ? Traits::Add(start_, end_) : end_;
        captured_ = true;
    }

    void Apply(float eased, bool /*fire*/) override {
        if (!setter_) return;
        if (eased == 1.0f) {
            setter_(finish_);
        } else if (eased == 0.0f) {
            setter_(start_);
        } else {
            setter_(Traits::Lerp(start_, finish_, eased));
        }
    }

private:
    Getter getter_;
    Setter setter_;
    T end_;
    T from_{};
    T start_{};
    T finish_{}; // the end value, offset from the start when relative
    float duration_;
    bool hasFrom_ = false;
    bool relative_ = false;
    bool captured_ = false;
};

template <typename T>
using ValueTweenPtr = std::shared_ptr<ValueTween<T>>;

} // namespace engine
