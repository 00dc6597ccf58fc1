/*
 * Passes the runtime's log lines on to engine::Log only when the current level includes them, and
 * drops the rest. The level is one variable shared by all callers.
 */
#include "dialogue/sequencer/DialogueDebug.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/StringUtil.h"

namespace dialogue {
namespace {
DebugLevel level = DebugLevel::Warnings;
}

DebugLevel DialogueDebug::Level() { return level; }
void DialogueDebug::SetLevel(DebugLevel newLevel) { level = newLevel; }

void DialogueDebug::Error(std::string_view text) {
    if (LogErrors()) engine::Log::Error(text);
}
void DialogueDebug::Warning(std::string_view text) {
    if (LogWarnings()) engine::Log::Warning(text);
}
void DialogueDebug::Info(std::string_view text) {
    if (LogInfo()) engine::Log::Info(text);
}

// Matches whole words in a lower-cased copy, so "WARNINGS" is accepted; the text is not trimmed,
// so " info" gives `fallback`.
DebugLevel DialogueDebug::ParseLevel(std::string_view text, DebugLevel fallback) {
    std::string lower = engine::ToLower(text);
    if (lower == "none") return DebugLevel::None;
    if (lower == "errors") return DebugLevel::Errors;
    if (lower == "warnings") return DebugLevel::Warnings;
    if (lower == "info" || lower == "information") return DebugLevel::Info;
    return fallback;
}

} // namespace dialogue
