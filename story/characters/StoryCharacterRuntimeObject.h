#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/story/StoryCharacterModel.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/ShakeTween.h"
#include "story/cameras/VibrateArg.h"

namespace engine {
class Transform;
}

class StoryCharacterVisualBehaviour;

// The component at the root of every story character. It holds the character's model,
// applies outlooks (outfits) and expressions by name, walks between seats with turns that
// keep the face layers in the right order, fades in and out, shakes, blinks on its own
// and moves its mouth while talking. The look is drawn by the first
// StoryCharacterVisualBehaviour under the object (the stage figure or the dialogue-panel
// variant).
//
// Lifecycle: created (visual found, facing = default) -> first frame (the name maps, the
// current outlook and expression, blinking when the model has a blink sprite) -> shown
// and hidden by the stage. Disabling stops blinking for good (and a talk). The model is
// content owned by the asset system (shared here); the visual root and the visual
// behaviour are parts of this object's own tree. Walks, turns, fades and shakes are
// tweens bound to this object: a new walk completes the previous one at once (turns
// included), a new shake completes the previous shake.
class StoryCharacterRuntimeObject : public engine::Component {
public:
    enum class FaceDirection { LEFT = 0, RIGHT = 1, CENTER = 2 };

    static constexpr float BLINK_DURATION = 0.1f;
    static constexpr float TALK_SWITCH_TIME = 0.1f;
    // The angle about the vertical axis half-way through every turn.
    static constexpr float EDGE_ON_ANGLE = 90.0f;

    // Settings.
    // Holds the figure: turned about the vertical axis, shaken, its local z is the depth.
    engine::Transform* visualRoot = nullptr;
    // The way the figure's art faces; CENTER never turns.
    FaceDirection defaultFaceDirection = FaceDirection::LEFT;
    // Seconds of a turn.
    float turnSpeed = 0.3f;
    // Seconds of a walk between seats (a time, not a speed).
    float moveSpeed = 0.8f;
    // Mean pause between blinks and between mouth cycles, in seconds.
    float blinkFrequency = 3.0f;
    float talkFrequency = 0.3f;

    // Fills the name maps from the model and copies its blink and talk sprites; without
    // a model logs an error and does nothing else.
    void Initialise();
    void SetCharacterModel(std::shared_ptr<const StoryCharacterModel> model);
    const StoryCharacterModel* CharacterModel() const { return storyCharacterModel.get(); }
    // The model's id, or -1 without a model.
    int CharacterID() const;
    void SetDepth(float depth);

    void SetOutlook(std::string_view outlookName);
    void SetExpression(std::string_view expressionName);
    // Outlook "main", then expression "Normal_01".
    void ResetOutlook();
    const StoryCharacterOutlookModel* GetOutlookModel(std::string_view key) const;
    const StoryCharacterExpressionModel* GetExpressionModel(std::string_view key) const;
    std::vector<std::string> GetOutlookList() const;
    std::vector<std::string> GetExpressionList() const;

    void SetTalking(bool talk);
    bool IsTalking() const;

    void Show(float fade);
    void Hide(float fade);

    // Appear on a seat, change seats, walk in, walk out.
    void SetPosition(const engine::Transform& seat);
    void MoveTo(const engine::Transform& seat);
    void Entry(const engine::Transform& seat);
    void Leave(const engine::Transform& seat);

    void Vibrate(const VibrateArg& arg);

    const std::string& CurrentOutlook() const { return currentOutlookName; }
    const std::string& CurrentExpression() const { return currentExpressionName; }
    FaceDirection CurrentFaceDirection() const { return currentFaceDirection; }
    bool IsShow() const { return isShow; }
    bool IsMoving() const { return isMoving; }
    engine::Vector3 MoveDestination() const { return moveDestination; }
    // The head layer's world position minus this character's world position.
    engine::Vector3 HeadOffset() const;
    StoryCharacterVisualBehaviour* VisualBehaviour() const { return storyCharacterVisualBehaviour; }
    void SetVisualBehaviour(StoryCharacterVisualBehaviour* visual) { storyCharacterVisualBehaviour = visual; }

    void Awake() override;
    void Start() override;
    // Blinking and talking stop; the eyes and mouth go back to the expression's, so a
    // character disabled mid-blink does not keep its eyes closed.
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Appends a turn to `direction` over `duration` to a walk sequence: a rotation of the
    // visual root to 90 degrees over half the time, the face layers flipped there (edge-
    // on), then on to 0 (the drawn facing) or 180 degrees. The facing changes at once,
    // the figure over the sequence; with no time it turns when the sequence gets there.
    void AppendFaceSequence(engine::Sequence& sequence, FaceDirection direction, float duration);

private:
    engine::Sequence& NewMoveSequence();
    void AppendWalk(engine::Sequence& sequence, engine::Vector3 destination);
    void AppendFaceCentre(engine::Sequence& sequence, engine::Vector3 destination, float duration);
    void EnsureInitialised();
    engine::Routine BlinkRoutine();
    engine::Routine TalkRoutine();
    bool ObjectActive() const;

    std::shared_ptr<const StoryCharacterModel> storyCharacterModel;
    StoryCharacterVisualBehaviour* storyCharacterVisualBehaviour = nullptr;
    std::map<std::string, const StoryCharacterOutlookModel*, std::less<>> outlookModelDict;
    std::map<std::string, const StoryCharacterExpressionModel*, std::less<>> expressionModelsDict;
    bool initialised = false;
    std::string currentOutlookName = StoryCharacterModel::MAIN_OUTLOOK;
    std::string currentExpressionName = StoryCharacterModel::DEFAULT_EXPRESSION;
    StorySprite currentEyeSprite;
    StorySprite currentMouthSprite;
    StorySprite blinkSprite;
    std::vector<StorySprite> talkSprite;
    FaceDirection currentFaceDirection = FaceDirection::LEFT;
    engine::SequencePtr moveSequence;
    std::shared_ptr<engine::ShakeTween> visualTween;
    engine::RoutineHandle blinkRoutine;
    engine::RoutineHandle talkRoutine;
    bool isShow = false;
    bool isMoving = false;
    engine::Vector3 moveDestination;
};
