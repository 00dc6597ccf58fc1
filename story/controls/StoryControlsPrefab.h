#pragma once

class StorySceneContext;
class StorySceneController;
class StorySceneFlowController;
class UIDialoguePanel;
namespace engine {
class Button;
class GameObject;
class RectTransform;
class Scene;
class Sprite;
} // namespace engine

#include <memory>
#include <string>

// The conversation controls of the story screen, built by code as an editor would have
// authored them: the chapter intro banner, the control bar (auto, skip, settings, back to
// the menu, the story menu), the skip on the dialogue runtime's object, the slide-in story
// menu with its log button, the dialogue log and the key help overlays, and the desktop
// keys. Objects belong to the scene; call before the runtime's object and the controller
// are activated, after every other component of the runtime's object is added (the skip
// must hear each line last).
class StoryDialogueLogBehaviour;
class UIOverlay;
namespace dialogue {
class DialogueSystem;
}

class StoryControlsPrefab {
public:
    // Sort orders: the bar and menu over the dialogue panel, the overlays over them, the
    // intro over everything of the story (dialogs lie higher still).
    static constexpr int CONTROLS_SORT_ORDER = 10;
    static constexpr int OVERLAY_SORT_ORDER = 20;
    static constexpr int INTRO_SORT_ORDER = 30;

    struct Parts {
        StorySceneContext& context;
        StorySceneController& controller;
        StorySceneFlowController& flow;
        // The dialogue runtime's object.
        engine::GameObject& runtime;
        UIDialoguePanel& panel;
    };

    struct Log {
        StoryDialogueLogBehaviour* behaviour = nullptr;
        UIOverlay* overlay = nullptr;
    };

    // Returns the story menu's button list, where other parts of the scene put their
    // buttons (AddMenuButton).
    static engine::RectTransform* Build(engine::Scene& scene, const Parts& parts);
    // The dialogue log on `owner` and its full-screen overlay (closed), with the shipped
    // characters' colours; names are looked up in `system`.
    static Log BuildLog(engine::Scene& scene, engine::GameObject& owner, dialogue::DialogueSystem& system);
    // One wide button of the story menu's list (icon, localised label), laid out by the
    // list; other parts of the scene put their buttons in the menu with it.
    static engine::Button* AddMenuButton(engine::RectTransform* list, const std::string& name,
                                         const std::shared_ptr<engine::Sprite>& icon, const std::string& key,
                                         const std::string& fallback);
};
