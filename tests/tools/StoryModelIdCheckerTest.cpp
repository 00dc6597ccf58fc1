// "storytool check --models": ids the lines name that the scene models lack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixturePath.h"
#include "tools/StoryChecker.h"
#include "tools/storycheck/NearestName.h"
#include "tools/storycheck/StoryModelIds.h"

namespace {

// Runs the checker over a fixture story sheet, with ids loaded from the fixture models, and joins
// each problem's line and message into one string. Comparing the whole list at once means that a
// missing, extra or reordered message fails, not just a wrong one. The second test feeds the name
// search a small fixed list, to pin down when a word is close enough for a suggestion.
TEST(StoryModelIdChecker, EachUnknownIdIsReportedWithTheNearestKnownOne) {
    StoryModelIds models = StoryModelIds::Load(FixturePath("route/models"));
    std::vector<std::string> messages;
    for (const StoryChecker::Problem& problem : StoryChecker::CheckFile(FixturePath("route/model_ids.csv"), &models)) {
        messages.push_back(std::to_string(problem.line) + ": " + problem.message);
    }
    // Line 28, the section's game-over conversation, uses the section's CG and music: fine.
    EXPECT_EQ(messages, (std::vector<std::string> {
                            "22: sequence of entry 1.1: unknown expression \"Smlie_01\" of character 3; did you mean Smile_01?",
                            "23: sequence of entry 1.2: unknown location \"9\"",
                            "23: sequence of entry 1.2: unknown CG \"CG_CP01_02\"; did you mean CG_CP01_01?",
                            "23: script of entry 1.2: unknown outlook \"mian\" of character 3; did you mean main?",
                            "24: sequence of entry 1.3: unknown outlook \"casual\" of character 5",
                            "24: sequence of entry 1.3: unknown audio clip \"Dor\"; did you mean Door?",
                            "25: sequence of entry 1.4: unknown character \"4\"",
                            "25: sequence of entry 1.4: unknown comics \"COMICS_CP01_02\"; did you mean COMICS_CP01_01?",
                            "26: sequence of entry 1.5: unknown command word \"ShowCharacter\" in \"ShowCharacter(3)\"; did you mean ShowCharacters?",
                            "30: sequence of entry 3.1: unknown CG \"CG_CP01_01\"",
                        }));
}

TEST(NearestName, OffersOnlyCloseNames) {
    const std::vector<std::string> known = {"Story_Daily", "Story_Tension", "Smile_01", "main"};
    struct Case {
        std::string word;
        std::string nearest; // empty: no suggestion
    };
    // "Stroy_Daily" has two letters swapped, and "smile_01" and "Main" differ from a known name
    // only in case, so each gets a suggestion. "Story_Daily" is itself known and gets none, and
    // neither do "Thunder" and "x", which resemble nothing in the list.
    const std::vector<Case> cases = {
        {"Stroy_Daily", "Story_Daily"}, {"smile_01", "Smile_01"}, {"Main", "main"},
        {"Story_Daily", ""},            {"Thunder", ""},          {"x", ""},
    };
    for (const Case& test : cases) {
        // An absent result is turned into an empty string, so both kinds of case share one
        // comparison.
        EXPECT_EQ(NearestName::Find(test.word, known).value_or(""), test.nearest) << test.word;
    }
}

} // namespace
