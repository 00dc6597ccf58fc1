#pragma once

// The arguments of every camera and character shake: how long (seconds), how far
// (world units), how many oscillations, and how far each new direction may turn away
// from straight back (degrees, 0 to 180). A shake with them moves its target around
// its rest position without snapping to whole units, fading out towards its end, and
// ends exactly at rest. A plain value.
class VibrateArg {
public:
    VibrateArg(float duration, float strength, int vibrato, float randomness)
        : duration(duration), strength(strength), vibrato(vibrato), randomness(randomness) {}

    float duration;
    float strength;
    int vibrato;
    float randomness;

    bool operator==(const VibrateArg&) const = default;
};
