// soundgen: renders a *.sound recipe (instruments and notes as text) to a WAV file.
// The build runs it for every recipe under data/, so the repo holds the recipes and
// never the sounds made from them.
//
//     soundgen <recipe.sound> <output.wav>

#include <cstdio>
#include <exception>
#include <new>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SoundRecipeParser.h"
#include "SoundSynth.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: soundgen <recipe.sound> <output.wav>\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "soundgen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();

    SoundRecipeParser parser;
    SoundRecipe recipe = parser.Parse(text.str());
    // A line that cannot be read is skipped; the rest still makes a sound.
    for (const std::string& problem : parser.Problems()) std::fprintf(stderr, "%s: %s\n", argv[1], problem.c_str());
    if (recipe.notes.empty()) std::fprintf(stderr, "%s: no notes; writing silence\n", argv[1]);

    try {
        std::filesystem::path output = argv[2];
        if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
        if (!WavFile::Write(output, SoundSynth::Render(recipe), recipe.rate)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "soundgen: not enough memory to render %s\n", argv[1]);
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundgen: cannot write %s: %s\n", argv[2], error.what());
        return 1;
    }
    return 0;
}
