#pragma once

#include <string>
#include <string_view>

#include "dialogue/DialogueSystem.h"

namespace dialogue {

// The game's one dialogue runtime, reached from anywhere on the main thread (sequencer
// commands, Lua functions, the story scene). It lives for the whole run; the database is
// loaded into it at start. Tests that want a fresh runtime make their own DialogueSystem.
class DialogueManager {
public:
    static DialogueSystem& Instance();

    static const DialogueDatabase& MasterDatabase() { return Instance().MasterDatabase(); }
    static bool StartConversation(std::string_view title) { return Instance().StartConversation(title); }
    static void StopConversation() { Instance().StopConversation(); }
    static bool IsConversationActive() { return Instance().IsConversationActive(); }
    static const ConversationState* CurrentConversationState() { return Instance().CurrentConversationState(); }
    static std::string GetLocalizedText(std::string_view key) { return Instance().GetLocalizedText(key); }
    static LuaEnvironment& Lua() { return Instance().Lua(); }
    static std::string GetSaveData() { return Instance().GetSaveData(); }
    static bool ApplySaveData(std::string_view text, bool keepAllDatabases = true, std::string* problem = nullptr) {
        return Instance().ApplySaveData(text, keepAllDatabases, problem);
    }
};

} // namespace dialogue
