#pragma once

#include <string_view>

namespace dialogue {

// How much the dialogue runtime says about itself. Each level includes the ones before it.
enum class DebugLevel { None = 0, Errors = 1, Warnings = 2, Info = 3 };

// The runtime's own log lines (content errors, unknown sequencer words, flow notes) go
// through here and are written only when the debug level includes them. Lines that the
// game must always see are written with engine::Log directly. The level is one setting
// for the whole runtime; it starts at Warnings.
class DialogueDebug {
public:
    static DebugLevel Level();
    static void SetLevel(DebugLevel level);

    static bool LogErrors() { return Level() >= DebugLevel::Errors; }
    static bool LogWarnings() { return Level() >= DebugLevel::Warnings; }
    static bool LogInfo() { return Level() >= DebugLevel::Info; }

    static void Error(std::string_view text);
    static void Warning(std::string_view text);
    static void Info(std::string_view text);

    // "None", "Errors", "Warnings", "Info" or "Information" (any case); anything else gives `fallback`.
    static DebugLevel ParseLevel(std::string_view text, DebugLevel fallback);
};

} // namespace dialogue
