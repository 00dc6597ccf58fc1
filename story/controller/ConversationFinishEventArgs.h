#pragma once

#include <string>

// What OnConversationFinish tells its listeners: the title of the conversation that
// ended at its last entry.
struct ConversationFinishEventArgs {
    std::string conversationTitle;
};
