#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/Sequence.h"
#include "story/relationship/RelationshipAddedEventArgs.h"

namespace engine {
class AspectRatioFitter;
class AudioClip;
class Button;
class Canvas;
class Image;
class RichText;
class Sprite;
} // namespace engine
class StoryCharacterRelationshipController;
class StoryCharacterUIModel;
class StorySceneAudio;

// The pop-up that shows every relationship change a story script makes: the title (up
// or down, in its outline colour), a heart gauge filling or draining, the value before
// the change in the heart, the character's small happy or sad figure and an arrow that
// bobs the way the value went, over a black screen that fades in.
//
// One pop-up plays at a time. Changes that arrive while one plays (several in one line
// are common) wait their turn in arrival order; the next starts when the shown one is
// hidden, by a tap on the close button or automatically after `autoCloseAfter`. The
// close button only reacts after `enableCloseAfter`, and a tap while the heart and the
// arrow still move completes them instead of closing; the next tap closes.
//
// Every reference is non-owning: the controller and the audio belong to the scene and
// its context, the widgets to this pop-up's tree, the models and pictures to the asset
// system (the pictures are held here so they stay decoded).
class StoryCharacterRelationshipNotice : public engine::Component {
public:
    static constexpr const char* titleTextUp = "LABEL_CHARACTER_RELATIONSHIP_UP";
    static constexpr const char* titleTextDown = "LABEL_CHARACTER_RELATIONSHIP_DOWN";
    static constexpr float BLACK_SCREEN_FADE_DURATION = 0.5f;
    static constexpr float ARROW_LEG_DURATION = 1.0f;
    static constexpr int ARROW_LEGS = 5;

    // Settings.
    StoryCharacterRelationshipController* storyCharacterRelationshipController = nullptr;
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> storyCharacterUIModels;
    engine::Canvas* canvas = nullptr;
    engine::Image* blackScreen = nullptr;
    engine::Button* closeButton = nullptr;
    engine::RichText* titleText = nullptr;
    engine::Color titleOutlineColorUp = {0.80f, 0.25f, 0.48f, 1.0f};
    engine::Color titleOutlineColorDown = {0.28f, 0.33f, 0.62f, 1.0f};
    engine::RichText* relationshipValue = nullptr;
    engine::Image* heartFillImage = nullptr;
    std::shared_ptr<engine::Sprite> incFillSprite;
    std::shared_ptr<engine::Sprite> decFillSprite;
    engine::Image* miniCharacterImage = nullptr;
    // Keeps the figure at its picture's width / height.
    engine::AspectRatioFitter* miniCharacterFitter = nullptr;
    engine::Image* arrowImage = nullptr;
    std::shared_ptr<engine::Sprite> arrowUpSprite;
    std::shared_ptr<engine::Sprite> arrowDownSprite;
    float fillAnimationDuration = 1.2f;
    float autoCloseAfter = 6.0f;
    float enableCloseAfter = 1.0f;
    float arrowMoveY = 22.0f;
    std::shared_ptr<engine::AudioClip> relationshipUpSound;
    std::shared_ptr<engine::AudioClip> relationshipDownSound;
    // Where the sounds go; null plays none.
    const StorySceneAudio* audio = nullptr;

    void ShowPanel();
    void HidePanel();

    bool IsPlaying() const { return isPlaying; }
    std::size_t QueuedCount() const { return queue_.size(); }
    // The heart and arrow animation of the shown pop-up (null before the first).
    const engine::SequencePtr& AnimationSequence() const { return animationSequence_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnRelationshipAdded(const RelationshipAddedEventArgs& args);
    void Play(const RelationshipAddedEventArgs& args);
    void ShowFigure(int actorID, bool rise);
    void Animate(bool rise);
    void KillSequences();

    std::unordered_map<int, const StoryCharacterUIModel*> uiModels_;
    engine::Color blackScreenColor_ {0.0f, 0.0f, 0.0f, 0.6f};
    engine::Vector2 arrowRestPosition_ {};
    engine::SequencePtr showSequence_;
    engine::SequencePtr animationSequence_;
    std::deque<RelationshipAddedEventArgs> queue_;
    bool isPlaying = false;
    engine::Connection relationshipAdded_;
    engine::Connection closeClick_;
};
