#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace dialogue {
class DialogueSystem;
class Conversation;
class DialogueEntry;
} // namespace dialogue

// Writes what the story shows to a text file, one item per line, for designers and
// tests:
//     June: Hello? Is anybody... oh. Oh, wow.
//     MENU: 1) Take the key | 2) Ask about Room 7 => 1
//     FINISHED: CP01_SE01
// A line is its speaker's shown name and its text as shown; a menu lists its responses
// (disabled ones marked "(disabled)") and, once chosen, the number taken. Every
// conversation that ends gets one closing item: FINISHED when it ran to its last entry
// (a section's end), STOPPED when it was cut off (the scene closed or the game quit
// mid-scene), END when it ended at another entry. The file is written as the story goes
// (flushed per item).
class StoryTranscript : public engine::Component {
public:
    // Settings.
    std::string path;
    // Add to the file (a later story scene of the same run) instead of starting it anew.
    bool append = false;
    // Null: the game's one runtime.
    dialogue::DialogueSystem* dialogueSystem = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    dialogue::DialogueSystem& System() const;
    void Write(const std::string& line);
    void Fail();
    void OnExecute(const dialogue::DialogueEntry& entry);
    void OnConversationEnd(const dialogue::Conversation& conversation);

    std::ofstream file;
    bool failed = false; // reported once; nothing more is written
    bool finished = false; // the conversation ending now was reported FINISHED
    struct Offered {
        std::string text;
        bool enabled;
        const dialogue::DialogueEntry* destination;
    };
    std::vector<Offered> offered;
    engine::Connection lineConnection;
    engine::Connection menuConnection;
    engine::Connection executeConnection;
    engine::Connection endConnection;
    engine::Connection finishConnection;
};
