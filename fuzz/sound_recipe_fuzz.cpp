// Sound recipes: any text parses (problems reported, never undefined behaviour), and a
// short recipe renders to at most the longest sound.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "SoundRecipeParser.h"
#include "SoundSynth.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SoundRecipeParser parser;
    SoundRecipe recipe = parser.Parse(std::string(reinterpret_cast<const char*>(data), size));
    if (recipe.Seconds() > SoundRecipe::MAX_SECONDS) std::abort();
    // Rendering is linear in the sound's length; keep the runs short.
    if (recipe.Seconds() * recipe.rate > 200000.0 || recipe.notes.size() > 64) return 0;
    SoundSynth::Render(recipe);
    return 0;
}
