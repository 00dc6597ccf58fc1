#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

class StoryCharacterRuntimeObject;
class StoryCharacterVisualBehaviour;
namespace dialogue {
class DialogueSystem;
struct Subtitle;
} // namespace dialogue
namespace engine {
struct AnimationClip;
class AnimatorController;
class Animator;
class Canvas;
class RichText;
class Transform;
struct AnimatorOverrideController;
} // namespace engine

// The perspective-change card: a band across the screen that introduces whose point of
// view follows, with the character's figure, a name ("Kit's Point of View") and a label.
// The card plays one animator clip; a line whose sequence asks for a perspective change
// is held until that clip has played (its sequence is prefixed with a required
// Continue() at the clip's length). While not playing, the card is parked 50 units to
// the right with its animator off.
//
// The card, its animator, figure and texts are parts of this object's tree (the template
// wires them); the clip, the base controller and the player's override are shared,
// read-only animator data. The character passed in is only read.
class StoryPerspectiveChangeBehaviour : public engine::Component {
public:
    enum class AnimationType { NPC = 0, Player = 1 };

    static constexpr const char* nameKey = "PERSPECTIVE_CHANGE_NAME_NPC";
    static constexpr const char* labelKey = "PERSPECTIVE_CHANGE_LABEL_NPC";
    static constexpr const char* playerNameKey = "PERSPECTIVE_CHANGE_NAME_PLAYER";
    static constexpr const char* playerLabelKey = "PERSPECTIVE_CHANGE_LABEL_PLAYER";
    // The command word that marks a perspective-change line.
    static constexpr const char* COMMAND_WORD = "PerspectiveChange";
    static constexpr float PARKED_X = 50.0f;

    // Settings.
    engine::Transform* root = nullptr;
    engine::Animator* animator = nullptr;
    std::shared_ptr<const engine::AnimationClip> perspectiveChangeAnimationClip;
    std::shared_ptr<const engine::AnimatorOverrideController> playerAnimatorOverrideController;
    StoryCharacterVisualBehaviour* storyCharacterVisualBehaviour = nullptr;
    engine::RichText* nameText = nullptr;
    engine::RichText* labelText = nullptr;
    // The screen canvas of the texts: it does not move with the card, so it is switched
    // on and off with it (a card cut short would otherwise leave its texts on screen).
    engine::Canvas* textCanvas = nullptr;
    // The runtime whose actors name the card; null: the game's one runtime.
    dialogue::DialogueSystem* dialogueSystem = nullptr;

    void PerspectiveChange(int characterID, StoryCharacterRuntimeObject* character, AnimationType type);
    // Shows the card (animator on, at the origin) or parks it (animator off).
    void Show(bool show);

    // Prefixes a perspective-change line; true when the line plays a card. A card alone (a
    // line without text) advances when the card's clip has played. A line with text is
    // there to be read: the card never ends it early. It waits for the player, or with
    // `autoAdvance` continues once both the card has played and the line counts as read.
    // The story controller calls it for every line.
    bool PrepareSubtitle(dialogue::Subtitle& subtitle, bool autoAdvance = false) const;
    // Seconds of the card's clip (0 without one).
    float ClipLength() const;
    bool IsPlaying() const;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetTexts(int characterID, AnimationType type);
    void CopyFigure(const StoryCharacterRuntimeObject& character);
    engine::Routine CardRoutine();

    std::shared_ptr<const engine::AnimatorController> baseController;
    engine::RoutineHandle cardRoutine;
};
