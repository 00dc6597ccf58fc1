#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class StorySceneController;
namespace dialogue {
class DialogueSystem;
}

// The designers' and tests' autoplay: turns auto-advance on for this scene (without
// changing the player's stored choice) and, at every response menu, takes the first
// enabled response once the menu has shown for `menuSeconds` (so a watcher sees it), never
// a locked paid one (those are disabled), and not while a pop-up dialog is up. The
// controller and the runtime are not owned.
class StoryAutoplay : public engine::Component {
public:
    // Settings.
    StorySceneController* storySceneController = nullptr;
    // Null: the game's one runtime.
    dialogue::DialogueSystem* dialogueSystem = nullptr;
    // Seconds (game time) a menu stays before its choice is taken.
    float menuSeconds = 1.5f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    dialogue::DialogueSystem& System() const;

    engine::Connection menuConnection;
    bool menuPending = false;
    float menuShownFor = 0.0f;
};
