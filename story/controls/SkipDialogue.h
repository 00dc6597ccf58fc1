#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class UIDialoguePanel;
namespace dialogue {
class DialogueSystem;
struct Conversation;
struct Response;
struct Subtitle;
} // namespace dialogue

// Skipping to the next choice, on the dialogue runtime's object. While `skip` is set
// every line's sequence is only "Continue();", so the lines pass one after another
// without their stage commands; the next response menu clears it, and the line that menu
// answers shows again above it. A conversation that ends before any menu ends as usual
// (its end clears the flag too, so a later conversation is never skipped unasked).
//
// Listens while enabled. It must be added after the components that prefix a line's
// sequence (the line relay, the talk behaviour): it replaces what they wrote. The runtime
// and the panel are not owned (the panel: the scene's first one when not set).
class SkipDialogue : public engine::Component {
public:
    static constexpr const char* SKIP_SEQUENCE = "Continue();";

    bool skip = false;

    // Settings. Null system: the game's one runtime.
    dialogue::DialogueSystem* dialogueSystem = nullptr;
    UIDialoguePanel* dialoguePanel = nullptr;

    // Turns the skip on and ends the line shown.
    void SkipToResponseMenu();

    void OnConversationLine(dialogue::Subtitle& subtitle);
    void OnConversationResponseMenu(std::vector<dialogue::Response>& responses);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    dialogue::DialogueSystem& System() const;
    UIDialoguePanel* Panel();

    // The menu the skip stopped at waits for its line to be shown again.
    bool reshowLine = false;
    engine::Connection lineConnection;
    engine::Connection menuConnection;
    engine::Connection endConnection;
};
