/*
 * Runs the story checker over one CSV file, with the model ids loaded first when --models is
 * given, and prints what it returns. Logging to stderr is off only around the check, so problems
 * reach the user through the returned list alone.
 */
#include "CheckCommand.h"

#include <cstdio>
#include <optional>

#include "engine/core/Log.h"
#include "tools/StoryChecker.h"
#include "tools/storycheck/StoryModelIds.h"

int RunCheckCommand(const std::vector<std::string>& args) {
    // The option is recognised only after the file name; "--models DIR FILE.csv" matches neither
    // accepted shape and gets the usage text.
    bool withModels = args.size() == 3 && args[1] == "--models";
    if (args.size() != 1 && !withModels) {
        std::fprintf(stderr, "usage: storytool check FILE.csv [--models DIR]\n");
        return 2;
    }
    const std::string& path = args[0];
    std::optional<StoryModelIds> models;
    if (withModels) models = StoryModelIds::Load(args[2]);
    // The importer's own progress lines are noise here; its failures come back as problems.
    engine::Log::SetStderrEnabled(false);
    std::vector<StoryChecker::Problem> problems = StoryChecker::CheckFile(path, models ? &*models : nullptr);
    engine::Log::SetStderrEnabled(true);
    for (const StoryChecker::Problem& problem : problems) {
        std::printf("%s:%d: %s\n", path.c_str(), problem.line, problem.message.c_str());
    }
    if (problems.empty()) {
        std::printf("%s: no problems found\n", path.c_str());
        return 0;
    }
    std::printf("%s: %zu problem%s\n", path.c_str(), problems.size(), problems.size() == 1 ? "" : "s");
    return 1;
}
