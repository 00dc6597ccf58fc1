#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A file of tests/tools/fixtures. The test main sets GAME_SOURCE_DIR; __FILE__ is no help
// here, as ccache may make it relative to the build folder.
inline std::string FixturePath(const std::string& name) {
    return (std::filesystem::path(std::getenv("GAME_SOURCE_DIR")) / "tests" / "tools" / "fixtures" / name).string();
}
