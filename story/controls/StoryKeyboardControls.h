#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class StoryDialogueLogBehaviour;
class UIDialoguePanel;
class UIOverlay;
class UIStorySceneControlBar;
namespace dialogue {
class DialogueSystem;
struct DialogueEntry;
} // namespace dialogue

// The story screen's desktop keys (StoryControlKeys): A turns auto-advance on or off, L
// opens the log, F1 or ? opens and closes the key help, and holding Ctrl runs through
// lines the player has read before (on this or an earlier play): it stops at a menu and
// at the first line not read yet. Keys do nothing while a dialog or an overlay is on top,
// except the help key closing the help; Escape belongs to the UI controller.
//
// A line counts as read when its entry had been displayed before this showing: the
// runtime marks an entry displayed as it shows, so its status is taken just before, when
// the entry executes. Every field is a non-owning reference into the scene.
class StoryKeyboardControls : public engine::Component {
public:
    // Settings.
    UIStorySceneControlBar* controlBar = nullptr;
    StoryDialogueLogBehaviour* dialogueLog = nullptr;
    UIOverlay* logOverlay = nullptr;
    UIOverlay* helpOverlay = nullptr;
    UIDialoguePanel* dialoguePanel = nullptr;
    // Null: the game's one runtime.
    dialogue::DialogueSystem* dialogueSystem = nullptr;
    // Seconds (unscaled) between two lines run through with Ctrl.
    float readSkipInterval = 0.06f;

    // Whether the line showing now had been read before.
    bool IsShownLineRead() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    dialogue::DialogueSystem& System() const;
    // A dialog or overlay is on top of the story screen.
    bool IsCovered() const;
    void ToggleHelp();
    void SkipReadLine();

    const dialogue::DialogueEntry* executedEntry = nullptr;
    bool executedWasRead = false;
    double nextReadSkip = 0.0;
    engine::Connection executeConnection;
};
