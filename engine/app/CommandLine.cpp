/*
 * Turns the program's arguments into EngineOptions and builds the help text from the same flag
 * list. The constructor enters the engine's flags and AddFlag appends the game's, so AddFlag calls
 * must come before Parse and Usage. Parse looks each argument up in that list, stores game flags
 * as raw text, and converts and range-checks numeric engine values itself. The first problem, or
 * --help, ends parsing without options.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <sstream>

namespace engine {
namespace {

// Accepts only text that is a number from first to last character: '12' passes, while '12a', '
// 12', '+12', an empty text and a value too large for long long fail.
bool ParseInt(const std::string& text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseFloat(const std::string& text, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(text, &used);
        // stof stops at the first character it cannot use, so '0.5s' gives used = 3 of 4 and
        // fails; text without a number, or out of range, throws instead.
        return used == text.size();
    } catch (...) {
        return false;
    }
}

} // namespace

CommandLine::CommandLine() {
    // A flag listed here also needs its branch in Parse, or it would be accepted and ignored.
    flags_ = {
        {"--headless", false, "render offscreen, no window (no display needed)", true},
        {"--no-render", false, "headless without drawing (logic, transcripts); --screenshot draws only its frame", true},
        {"--frames", true, "run N frames, then quit as a player would", true},
        {"--fixed-dt", true, "seconds per frame in headless runs (default 1/60)", true},
        {"--screenshot", true, "write the last frame to FILE.png", true},
        {"--data-dir", true, "persistent data folder (default: the user's data folder)", true},
        {"--scene", true, "start in the registered scene NAME", true},
        {"--seed", true, "seed the random numbers with N", true},
        {"--size", true, "window size WIDTHxHEIGHT (default 1280x720)", true},
        {"--present-log", true, "write frame number, seconds since start and milliseconds of work of every presented frame to FILE", true},
        {"--help", false, "print this help", true},
    };
}

void CommandLine::AddFlag(const std::string& flag, bool takesValue, const std::string& help) {
    flags_.push_back({flag, takesValue, help, false});
}

std::optional<EngineOptions> CommandLine::Parse(int argc, const char* const* argv, std::string& error) const {
    EngineOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const Flag* flag = nullptr;
        for (const Flag& f : flags_) {
            // The loop runs to the end, so among entries of the same name the last added wins: a
            // game flag named like an engine flag takes its place.
            if (f.name == arg) flag = &f;
        }
        if (!flag) {
            error = "unknown argument: " + arg;
            return std::nullopt;
        }
        std::string value;
        if (flag->takesValue) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            // The next argument is taken as it stands, even when it looks like a flag, and ++i
            // keeps the loop from reading it again.
            value = argv[++i];
        }
        if (!flag->engine) {
            // A switch is stored too, with its empty value, so that Has finds it.
            options.gameFlags[arg] = value;
            options.gameFlagValues[arg].push_back(value);
            continue;
        }
        long long number = 0;
        if (arg == "--help") {
            error = "";
            return std::nullopt;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--no-render") {
            options.headless = true;
            options.noRender = true;
        } else if (arg == "--frames") {
            if (!ParseInt(value, number) || number < 0 || number > 100000000) {
                error = "--frames needs a whole number of frames, not '" + value + "'";
                return std::nullopt;
            }
            options.frames = static_cast<int>(number);
        } else if (arg == "--fixed-dt") {
            // The test is !(x > 0) rather than x <= 0 so that NaN, which stof can return, is
            // refused too; infinity fails the upper bound.
            if (!ParseFloat(value, options.fixedDt) || !(options.fixedDt > 0.0f) || options.fixedDt > 10.0f) {
                error = "--fixed-dt needs seconds between 0 and 10, not '" + value + "'";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            options.screenshot = value;
        } else if (arg == "--data-dir") {
            options.dataDir = value;
        } else if (arg == "--scene") {
            options.scene = value;
        } else if (arg == "--seed") {
            if (!ParseInt(value, number) || number < 0 || number > 0xFFFFFFFFLL) {
                error = "--seed needs a number from 0 to 4294967295, not '" + value + "'";
                return std::nullopt;
            }
            options.seed = static_cast<std::uint32_t>(number);
        } else if (arg == "--present-log") {
            options.presentLog = value;
        } else if (arg == "--size") {
            std::size_t x = value.find('x');
            long long w = 0, h = 0;
            // For '1280x720' x is 4, giving '1280' and '720'; '1280x720x2' leaves '720x2', which
            // ParseInt refuses.
            if (x == std::string::npos || !ParseInt(value.substr(0, x), w) || !ParseInt(value.substr(x + 1), h) ||
                w < 320 || h < 240 || w > 7680 || h > 4320) {
                error = "--size needs WIDTHxHEIGHT such as 1280x720, not '" + value + "'";
                return std::nullopt;
            }
            options.width = static_cast<int>(w);
            options.height = static_cast<int>(h);
        }
    }
    // Without a frame budget there is no last frame to draw for the screenshot.
    if (options.noRender && !options.screenshot.empty() && options.frames < 0) {
        // Checked after the loop, so the flags involved may come in any order.
        error = "--no-render with --screenshot needs --frames N (only the last frame is drawn)";
        return std::nullopt;
    }
    return options;
}

std::string CommandLine::Usage(const std::string& program) const {
    std::ostringstream out;
    out << "usage: " << program << " [options]\n";
    for (const Flag& flag : flags_) {
        std::string name = flag.name + (flag.takesValue ? " VALUE" : "");
        out << "  " << name;
        // Pads to 22 characters so the help texts line up: '--frames VALUE' is 14 long and gets 8
        // spaces.
        for (std::size_t pad = name.size(); pad < 22; ++pad) out << ' ';
        out << flag.help << "\n";
    }
    return out.str();
}

} // namespace engine
