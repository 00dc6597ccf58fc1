#include "CheckCommand.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "tools/StoryChecker.h"

int RunCheckCommand(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: storytool check FILE.csv\n");
        return 2;
    }
    const std::string& path = args[0];
    // The importer's own progress lines are noise here; its failures come back as problems.
    engine::Log::SetStderrEnabled(false);
    std::vector<StoryChecker::Problem> problems = StoryChecker::CheckFile(path);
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
