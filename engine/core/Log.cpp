/*
 * Sends each log line to standard error, unless muted, and then to the listeners.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool stderrEnabled = true;
}

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

Event<LogLevel, const std::string&>& Log::OnLine() {
    // Created on first use, so logging works even while other static objects are being
    // initialised.
    static Event<LogLevel, const std::string&> event;
    return event;
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    // A string_view need not end in a null, which %s requires; listeners receive this same copy.
    std::string line(text);
    if (stderrEnabled) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.c_str());
    }
    OnLine().Invoke(level, line);
}

void Log::SetStderrEnabled(bool enabled) { stderrEnabled = enabled; }
bool Log::StderrEnabled() { return stderrEnabled; }

} // namespace engine
