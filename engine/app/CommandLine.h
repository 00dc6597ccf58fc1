#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the game executable was asked to do. Engine flags are fixed; the game adds flags
// of its own (such as a chapter to open) with AddFlag before parsing.
struct EngineOptions {
    bool headless = false;
    bool noRender = false;        // headless, and frames are not drawn (only a captured last frame is)
    int frames = -1;              // run this many frames, then quit as a player would; -1: until closed
    float fixedDt = 1.0f / 60.0f; // frame time of headless runs
    std::string screenshot;       // write the last frame as PNG
    std::string dataDir;          // persistent data folder; empty: the user's data folder
    std::string scene;            // start in this registered scene; empty: the first registered
    std::optional<std::uint32_t> seed;
    std::string presentLog;       // one line per presented frame: frame number, seconds since start, ms of work
    int width = 1280; // window size (the offscreen frame is always 1920x1080)
    int height = 720;
    // Values of the game's own flags: "--chapter" -> "CP01_SE01"; a switch maps to "".
    // A flag given more than once keeps its last value here and every value, in order, in
    // gameFlagValues.
    std::map<std::string, std::string> gameFlags;
    std::map<std::string, std::vector<std::string>> gameFlagValues;

    bool Has(const std::string& flag) const { return gameFlags.contains(flag); }
    std::string Get(const std::string& flag, const std::string& fallback = "") const {
        auto it = gameFlags.find(flag);
        return it == gameFlags.end() ? fallback : it->second;
    }
    std::vector<std::string> GetAll(const std::string& flag) const {
        auto it = gameFlagValues.find(flag);
        return it == gameFlagValues.end() ? std::vector<std::string>{} : it->second;
    }
};

class CommandLine {
public:
    CommandLine();

    // A game flag; `takesValue` flags read the next argument.
    void AddFlag(const std::string& flag, bool takesValue, const std::string& help);

    // Parses argv; on failure returns nothing and fills `error`.
    std::optional<EngineOptions> Parse(int argc, const char* const* argv, std::string& error) const;
    std::string Usage(const std::string& program) const;

private:
    struct Flag {
        std::string name;
        bool takesValue;
        std::string help;
        bool engine;
    };
    std::vector<Flag> flags_;
};

} // namespace engine
