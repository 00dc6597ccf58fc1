#pragma once

#include <string>
#include <string_view>

namespace dialogue {

class DialogueSystem;

// The dialogue runtime's saved-state text: one JSON object with the live values of the
// variables, the actor fields that scripts or the game changed, and which entries were
// offered and displayed. The game stores it as an opaque text (docs/dialogue-runtime.md
// has the format). Applying never runs code: the text is data only.
class SavedState {
public:
    static constexpr int VERSION = 1;

    static std::string Write(const DialogueSystem& system);
    // Resets the variables, actor fields and entry statuses to the loaded database's
    // authored values, then applies the text over them. Empty text only resets. A text
    // that is not a saved state (not JSON, past the bounds of engine::JsonTextLimits, not
    // an object) changes nothing and returns false: the reason goes to `problem` when
    // one is given, else to the log as an error. Single values of the wrong kind are
    // skipped with a warning.
    static bool Apply(DialogueSystem& system, std::string_view text, std::string* problem = nullptr);
};

} // namespace dialogue
