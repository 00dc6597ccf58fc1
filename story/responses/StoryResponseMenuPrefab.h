#pragma once

#include "ui/dialogue/UIDialoguePanelPrefab.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine
class StorySceneContext;

// The story scene's response menu with diamond-locked choices, as it is authored: the
// dialogue panel's menu becomes a CustomUIMenuPanel whose buttons are the panel's usual
// buttons made lockable (a LockableUIResponseButton with its DiamondDialogueResponseBehaviour
// and a padlock badge over the button's left edge), and the dialogue runtime's object gets
// the DialogueResponseController that locks, enables and records those choices, with a
// PlayerAccountManager in the scene to pay through.
class StoryResponseMenuPrefab {
public:
    // The padlock badge, from the content folder (drawn in data/art/ui/icons/Lock.svg).
    static constexpr const char* LOCK_PICTURE = "art/ui/icons/Lock.png";
    static constexpr float LOCK_SIZE = 76.0f;

    // What the story passes to UIDialoguePanelPrefab::Build.
    static UIDialoguePanelPrefab::MenuParts MenuParts();
    // One lockable response button under `parent`.
    static engine::GameObject* BuildLockableButton(engine::Transform* parent);
    // The controllers on the runtime's object, wired from the context (the chapter record,
    // the runtime, the account: the context's, else the game's shared one).
    static void AddControllers(engine::Scene& scene, engine::GameObject& runtime, StorySceneContext& context);
};
