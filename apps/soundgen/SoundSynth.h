#pragma once

#include <vector>

#include "SoundRecipe.h"

// Renders a recipe to mono samples in [-1, 1]: every note is an oscillator (or noise)
// through its instrument's envelope and filters, mixed, given the echo, and scaled so
// the loudest sample is the recipe's peak, so nothing ever clips. A looping recipe is
// exactly its length long and everything that rings past the end (release tails, echo)
// wraps round to the start, so the file loops without a seam; any other recipe is long
// enough for its last tail and fades out over its final milliseconds.
class SoundSynth {
public:
    static std::vector<float> Render(const SoundRecipe& recipe);

private:
    static void RenderNote(const SoundRecipe& recipe, const SoundRecipe::Instrument& instrument,
                           const SoundRecipe::Note& note, unsigned seed, std::vector<float>& mix);
    static void ApplyEcho(const SoundRecipe& recipe, std::vector<float>& mix);
    static void Normalise(float peak, std::vector<float>& mix);
};
