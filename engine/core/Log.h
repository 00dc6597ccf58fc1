#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

// One logger for the whole process. Lines go to every listener in the order they
// subscribed; the standard-error sink is on by default and can be muted (tests and
// benchmarks mute it and install a capturing listener instead).
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Raised for every line after it is written.
    static Event<LogLevel, const std::string&>& OnLine();

    static void SetStderrEnabled(bool enabled);
    static bool StderrEnabled();
};

} // namespace engine
