/*
 * Plays the card that announces a change of point of view and fits the subtitle's timing to it.
 * PrepareSubtitle works on the line's sequence text, adding a Continue command where the line must
 * wait for the card. PerspectiveChange picks the animation, fills in the texts and the figure, and
 * then starts CardRoutine, which brings the card into view and parks it again when the animator
 * reaches its end state. Show is the one switch for position, animator and text canvas.
 */
#include "story/presenters/StoryPerspectiveChangeBehaviour.h"

#include <algorithm>
#include <string_view>

#include "dialogue/DialogueManager.h"
#include "dialogue/flow/Subtitle.h"
#include "dialogue/text/Localization.h"
#include "engine/animator/AnimationClip.h"
#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/animator/AnimatorOverrideController.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/ui/RichText.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/characters/StoryCharacterVisualBehaviour.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* SHOW_TRIGGER = "Show";
constexpr const char* END_STATE = "End";

} // namespace

void StoryPerspectiveChangeBehaviour::Awake() {
    // Remembered before an override is applied, so that later cards can return to the plain clips.
    if (animator) baseController = animator->Controller();
    Show(false);
}

void StoryPerspectiveChangeBehaviour::Start() {
    if (animator) animator->SetKeepStateOnDisable(false);
}

// Puts the card away when the component is switched off in mid-show, where the routine may not get
// to its own Show(false).
void StoryPerspectiveChangeBehaviour::OnDisable() { Show(false); }

float StoryPerspectiveChangeBehaviour::ClipLength() const {
    return perspectiveChangeAnimationClip ? perspectiveChangeAnimationClip->length : 0.0f;
}

bool StoryPerspectiveChangeBehaviour::IsPlaying() const { return cardRoutine.Running(); }

// Returns true when the line carries the card's command, even if its sequence is left unchanged,
// as for a line with text and no auto-advance. Added commands go in front of the existing
// sequence.
bool StoryPerspectiveChangeBehaviour::PrepareSubtitle(dialogue::Subtitle& subtitle, bool autoAdvance) const {
    // A card that is switched off plays nothing, so it holds no line.
    if (!IsActiveAndEnabled() || subtitle.sequence.find(COMMAND_WORD) == std::string::npos) return false;
    const bool hasText = !engine::IsBlank(subtitle.formattedText, engine::SPACES_AND_LINE_BREAKS);
    if (!hasText) {
        // A blank line has nothing to read, so it continues when the clip ends, with or without
        // auto-advance.
        subtitle.sequence = engine::Format("required Continue()@{0};", ClipLength()) + subtitle.sequence;
    } else if (autoAdvance) {
        // The clip's length can be shorter than the time the line takes to type and read.
        dialogue::DialogueSystem& system = dialogueSystem ? *dialogueSystem : dialogue::DialogueManager::Instance();
        const float read = subtitle.speakerInfo.isPlayer ? 0.0f
                                                         : system.GetSettings().subtitleTiming.EndSeconds(subtitle.formattedText);
        // The longer time wins: a 2 second clip with 3.5 seconds of reading continues at 3.5. For
        // a player's line the reading time counts as 0, so the clip alone decides.
        subtitle.sequence = engine::Format("Continue()@{0};", std::max(ClipLength(), read)) + subtitle.sequence;
    }
    return true;
}

void StoryPerspectiveChangeBehaviour::Show(bool show) {
    if (root) root->SetLocalPosition(show ? engine::Vector3 {0.0f, 0.0f, 0.0f} : engine::Vector3 {PARKED_X, 0.0f, 0.0f});
    if (animator) animator->SetEnabled(show);
    if (textCanvas) textCanvas->SetEnabled(show);
}

void StoryPerspectiveChangeBehaviour::PerspectiveChange(int characterID, StoryCharacterRuntimeObject* character,
                                                        AnimationType type) {
    if (animator) {
        if (type == AnimationType::Player && playerAnimatorOverrideController) {
            // Goes back to the base first, so the override is applied to the plain controller and
            // not on top of the one from an earlier player card.
            animator->SetController(baseController);
            animator->ApplyOverride(*playerAnimatorOverrideController);
        } else if (type == AnimationType::NPC && animator->Controller() != baseController) {
            // A card for someone else after the player's card plays the base clip again.
            animator->SetController(baseController);
        }
    }
    SetTexts(characterID, type);
    if (character) CopyFigure(*character);

    // An earlier card's routine would call Show(false) at its own end and hide the new card, so it
    // is stopped first. On an inactive component the texts and figure are still updated, but no
    // card plays.
    if (cardRoutine.Running()) StopRoutine(cardRoutine);
    if (IsActiveAndEnabled()) cardRoutine = StartRoutine(CardRoutine());
}

void StoryPerspectiveChangeBehaviour::SetTexts(int characterID, AnimationType type) {
    std::string name;
    std::string label;
    if (type == AnimationType::Player) {
        name = UIManager::GetLocalizedText(playerNameKey);
        label = UIManager::GetLocalizedText(playerLabelKey);
    } else {
        dialogue::DialogueSystem& system = dialogueSystem ? *dialogueSystem : dialogue::DialogueManager::Instance();
        // The name shown in the current language: a name set at run time, else the
        // localised "Display Name", else the plain one.
        const std::string displayName =
            system.Lua().Variables().ActorDisplayName(characterID, dialogue::Localization::Language());
        // The localised text is a pattern whose {0} takes the character's name; the player's card
        // uses its texts as they are.
        name = engine::Format(UIManager::GetLocalizedText(nameKey), displayName);
        label = UIManager::GetLocalizedText(labelKey);
    }
    if (nameText) nameText->SetText(name);
    if (labelText) labelText->SetText(label);
}

// Dresses the card's figure in the character's default expression, whatever the scene shows at the
// moment, but keeps the current outlook. Both are assigned after Copy so that it cannot replace
// them; a model that is not found leaves its part as Copy set it.
void StoryPerspectiveChangeBehaviour::CopyFigure(const StoryCharacterRuntimeObject& character) {
    if (!storyCharacterVisualBehaviour) return;
    if (const StoryCharacterVisualBehaviour* source = character.VisualBehaviour()) {
        storyCharacterVisualBehaviour->Copy(*source);
    }
    if (const auto* expression = character.GetExpressionModel(StoryCharacterModel::DEFAULT_EXPRESSION)) {
        storyCharacterVisualBehaviour->AssignExpressionSprite(*expression);
    }
    if (const auto* outlook = character.GetOutlookModel(character.CurrentOutlook())) {
        storyCharacterVisualBehaviour->AssignOutlookSprite(*outlook);
    }
    storyCharacterVisualBehaviour->FlipFaceTransform(true);
}

engine::Routine StoryPerspectiveChangeBehaviour::CardRoutine() {
    // The animator is disabled while the card is parked, so it is switched on before the trigger
    // is set.
    Show(true);
    if (animator) animator->SetTrigger(SHOW_TRIGGER);
    // Gives the animator a frame to act on the trigger before its state is read.
    co_await engine::NextFrame();
    // A weak reference lets the wait end if the animator is destroyed; without an animator the
    // card is parked again right after this frame.
    engine::WeakRef<engine::Animator> watched(animator);
    // Named, not a temporary of the co_await (see engine::WaitableCondition).
    auto ended = [watched] { return !watched || watched->IsInState(END_STATE); };
    co_await engine::WaitUntil(ended);
    Show(false);
}
