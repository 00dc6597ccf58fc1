/*
 * Computes a track's value by holding the end keys and interpolating between the two keys around
 * the requested time.
 */
#include "engine/animator/AnimationTrack.h"

#include <algorithm>

namespace engine {

std::array<float, 4> AnimationTrack::Sample(float time, bool discrete) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; the one before it starts the segment.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& key) { return t < key.time; });
    // The early returns above guarantee a key on both sides here.
    const Key& b = *after;
    const Key& a = *(after - 1);
    if (discrete || interpolation == AnimationInterpolation::Step) return a.value;
    float span = b.time - a.time;
    float w = span > 0.0f ? (time - a.time) / span : 1.0f;
    // A quarter of the way through, w = 0.25 eases to 0.15625.
    if (interpolation == AnimationInterpolation::Smooth) w = w * w * (3.0f - 2.0f * w);
    // Numbers past `components` stay 0.
    std::array<float, 4> out {};
    for (int i = 0; i < components; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * w;
    return out;
}

} // namespace engine
