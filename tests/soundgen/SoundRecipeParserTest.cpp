#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundRecipeParser.h"
#include "SoundSynth.h"

namespace {

const std::string VOICE = "instrument tone wave=sine attack=0.01 decay=0.1 sustain=0.5 release=0.2 gain=0.5\n";

// Out-of-range values in a recipe are problems with a clear text, never undefined
// behaviour or a sound too large to hold: the line is skipped, or the sound is cut.
TEST(SoundRecipeParser, ValuesOutOfRangeAreProblemsAndTheSoundStaysBounded) {
    struct Case {
        const char* what;
        std::string recipe;
        const char* problem; // a part of the first problem
    };
    const Case cases[] = {
        {"a seed past the unsigned range", "seed 1e20\n", "seed must be a whole number"},
        {"a negative seed", "seed -1\n", "seed must be a whole number"},
        {"a seed with a fraction", "seed 2.5\n", "seed must be a whole number"},
        {"a length of a billion beats", "length 1e9\n", "it is cut at 600"},
        {"a billion seconds", "seconds 1e9\n", "it is cut at 600"},
        {"a note a billion beats long", VOICE + "play 0 1e9 tone A4\n", "it is cut at 600"},
        {"a release of a billion seconds", "instrument tone release=1e9\nplay 0 1 tone A4\n", "it is cut at 600"},
        {"a tempo that stretches every beat", "length 100\ntempo 0.0001\n", "cannot read 'tempo'"},
        // Found by fuzzing: the length in the problem's text was cast to an integer too small for it.
        {"a length past every integer", "length 1e26\n", "it is cut at 600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundRecipeParser parser;
        SoundRecipe recipe = parser.Parse(c.recipe);
        ASSERT_FALSE(parser.Problems().empty());
        EXPECT_NE(parser.Problems()[0].find(c.problem), std::string::npos) << parser.Problems()[0];
        EXPECT_LE(recipe.Seconds(), SoundRecipe::MAX_SECONDS);
    }
}

TEST(SoundRecipeParser, AWholeSeedInRangeIsKept) {
    SoundRecipeParser parser;
    SoundRecipe recipe = parser.Parse("seed 4294967295\n");
    EXPECT_TRUE(parser.Problems().empty());
    EXPECT_EQ(recipe.seed, 4294967295u);
}

TEST(SoundSynth, ALongRecipeRendersAtMostTheLongestSound) {
    for (const std::string& text : {std::string("rate 8000\nlength 1e9\n"), "rate 8000\n" + VOICE + "play 0 1e12 tone A4\n",
                                    "rate 8000\nlength 2\nloop on\n" + VOICE + "play 1e12 1e12 tone A4\n"}) {
        SCOPED_TRACE(text);
        SoundRecipeParser parser;
        SoundRecipe recipe = parser.Parse(text);
        std::vector<float> sound = SoundSynth::Render(recipe);
        EXPECT_LE(sound.size(), static_cast<std::size_t>(SoundRecipe::MAX_SECONDS * 8000));
        EXPECT_GE(sound.size(), 2u * 8000u);
    }
}

} // namespace
