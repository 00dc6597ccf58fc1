/*
 * Turns announced relationship changes into pop-ups, one after another. A change plays at once or,
 * if isPlaying is set, joins the queue; Play dresses the widgets and then starts two sequences,
 * ShowPanel's for the fade and the timed steps and Animate's for the heart and the arrow. Taps and
 * the timer both end in HidePanel, which also starts the next queued change. Awake has to run
 * before the first pop-up, because it captures the screen colour and arrow position that each
 * pop-up starts from.
 */
#include "story/relationship/StoryCharacterRelationshipNotice.h"

#include <string>

#include "content/story/StoryCharacterUIModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UITweens.h"
#include "story/context/StorySceneAudio.h"
#include "story/relationship/StoryCharacterRelationshipController.h"
#include "ui/UIManager.h"

void StoryCharacterRelationshipNotice::Awake() {
    for (const auto& model : storyCharacterUIModels) {
        // If two models share a characterID, emplace keeps the first. The map holds raw pointers
        // kept alive by storyCharacterUIModels, so that list must not lose entries afterwards.
        if (model) uiModels_.emplace(model->characterID, model.get());
    }
    // Captured once with its alpha as the target of the fade; ShowPanel sets the widget's own
    // alpha to 0, so it could not be read back from there later.
    if (blackScreen) blackScreenColor_ = blackScreen->GetColor();
    if (arrowImage) {
        if (auto* rect = arrowImage->gameObject()->GetComponent<engine::RectTransform>()) {
            arrowRestPosition_ = rect->AnchoredPosition();
        }
    }
    // Hides only the canvas; the component stays enabled and keeps listening for changes.
    if (canvas) canvas->SetEnabled(false);
}

void StoryCharacterRelationshipNotice::Start() {
    if (!storyCharacterRelationshipController) {
        engine::Log::Warning("StoryCharacterRelationshipNotice has no relationship controller; no change is shown.");
    }
}

void StoryCharacterRelationshipNotice::OnEnable() {
    if (storyCharacterRelationshipController) {
        relationshipAdded_ = storyCharacterRelationshipController->OnRelationshipAdded.Subscribe(
            [this](StoryCharacterRelationshipController&, const RelationshipAddedEventArgs& args) {
                OnRelationshipAdded(args);
            });
    }
    if (closeButton) closeClick_ = closeButton->OnClick().Subscribe([this] { HidePanel(); });
}

// Ends the two subscriptions and nothing else: the queue, isPlaying and a running pop-up keep
// their state.
void StoryCharacterRelationshipNotice::OnDisable() {
    relationshipAdded_.Disconnect();
    closeClick_.Disconnect();
}

// The sequences carry callbacks that capture this and tweens on its widgets, so they must not
// outlive it.
void StoryCharacterRelationshipNotice::OnDestroy() { KillSequences(); }

void StoryCharacterRelationshipNotice::OnRelationshipAdded(const RelationshipAddedEventArgs& args) {
    if (isPlaying) {
        // Stored by value, since the argument is a reference that belongs to the announcement.
        queue_.push_back(args);
        return;
    }
    Play(args);
}

void StoryCharacterRelationshipNotice::Play(const RelationshipAddedEventArgs& args) {
    isPlaying = true;
    // A change of 0 keeps the look of the last pop-up and moves like a fall.
    const bool rise = args.relationshipAddedValue > 0;
    if (args.relationshipAddedValue > 0) {
        if (heartFillImage) {
            heartFillImage->SetSprite(incFillSprite);
            // Each direction starts at the opposite end of the gauge: a rise fills from 0 to 1, a
            // fall drains from 1 to 0. After two rises in a row the heart is still full from the
            // first, and without this reset the second would have nothing to fill.
            heartFillImage->SetFillAmount(0.0f);
        }
        if (titleText) {
            titleText->SetText(UIManager::GetLocalizedText(titleTextUp));
            titleText->SetOutlineColor(titleOutlineColorUp);
        }
        if (arrowImage) arrowImage->SetSprite(arrowUpSprite);
    } else if (args.relationshipAddedValue < 0) {
        if (heartFillImage) {
            heartFillImage->SetSprite(decFillSprite);
            heartFillImage->SetFillAmount(1.0f);
        }
        if (titleText) {
            titleText->SetText(UIManager::GetLocalizedText(titleTextDown));
            titleText->SetOutlineColor(titleOutlineColorDown);
        }
        if (arrowImage) arrowImage->SetSprite(arrowDownSprite);
    }
    // The heart shows the sum less the change: a sum of 12 announced with +5 shows 7, and with -5
    // shows 17.
    if (relationshipValue) relationshipValue->SetText(std::to_string(args.relationshipSum - args.relationshipAddedValue));
    ShowFigure(args.actorID, rise);
    if (arrowImage) {
        if (auto* rect = arrowImage->gameObject()->GetComponent<engine::RectTransform>()) {
            // The last bob left the arrow at its far end, so it goes back to rest before the next
            // one starts.
            rect->SetAnchoredPosition(arrowRestPosition_);
        }
    }
    ShowPanel();
    Animate(rise);
}

void StoryCharacterRelationshipNotice::ShowFigure(int actorID, bool rise) {
    if (!miniCharacterImage) return;
    auto found = uiModels_.find(actorID);
    // A character without a model loses only the figure; the rest of the pop-up still plays. The
    // other path switches the figure on again for the next known character.
    if (found == uiModels_.end()) {
        miniCharacterImage->gameObject()->SetActive(false);
        return;
    }
    const StoryCharacterUIModel& model = *found->second;
    std::shared_ptr<engine::Sprite> figure = (rise ? model.miniCharacterHappy : model.miniCharacterSad).Get();
    if (miniCharacterFitter && figure) {
        const auto size = figure->PixelRect();
        // A picture 300 wide and 400 high gives 0.75. A height of 0 keeps the earlier ratio
        // instead of dividing by it. This has to come before the sprite is moved into the image.
        if (size.height > 0.0f) miniCharacterFitter->SetAspectRatio(size.width / size.height);
    }
    miniCharacterImage->SetSprite(std::move(figure));
    miniCharacterImage->gameObject()->SetActive(true);
    if (miniCharacterFitter) miniCharacterFitter->Apply();
}

void StoryCharacterRelationshipNotice::Animate(bool rise) {
    // Ends the animation of the previous pop-up first, so two sequences never drive the same heart
    // and arrow.
    if (animationSequence_) animationSequence_->Kill();
    animationSequence_ = engine::Tweens::NewSequence();
    animationSequence_->SetTarget(this);
    animationSequence_->SetUpdate(true);
    if (heartFillImage) {
        auto fill = engine::Tweens::FillAmount(*heartFillImage, rise ? 1.0f : 0.0f, fillAnimationDuration);
        fill->SetEase(engine::Ease::InOutSine);
        animationSequence_->Insert(0.0f, fill);
    }
    auto* arrowRect = arrowImage ? arrowImage->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (arrowRect) {
        // An odd number of legs there and back, so the arrow rests pointing the way it went.
        const engine::Vector2 end = arrowRestPosition_ + engine::Vector2 {0.0f, rise ? arrowMoveY : -arrowMoveY};
        auto bob = engine::Tweens::AnchorPos(*arrowRect, end, ARROW_LEG_DURATION);
        bob->SetEase(engine::Ease::InOutSine);
        // Five legs of one second run out, back, out, back, out, so with the default settings the
        // sequence lasts 5 seconds and the 1.2 second fill ends well before it. autoCloseAfter
        // must stay longer than that: a timer that meets a running animation only completes it,
        // and the pop-up then waits for a tap.
        bob->SetLoops(ARROW_LEGS, engine::LoopType::Yoyo);
        animationSequence_->Insert(0.0f, bob);
    }
    if (audio) audio->PlaySFX(rise ? relationshipUpSound.get() : relationshipDownSound.get());
}

void StoryCharacterRelationshipNotice::ShowPanel() {
    if (closeButton) closeButton->SetInteractable(false);
    if (showSequence_) showSequence_->Kill();
    showSequence_ = engine::Tweens::NewSequence();
    showSequence_->SetTarget(this);
    showSequence_->SetUpdate(true);
    if (blackScreen) {
        // Made transparent before the canvas is enabled below, so the screen does not flash dark
        // ahead of the fade.
        blackScreen->SetColor(blackScreenColor_.WithAlpha(0.0f));
        showSequence_->Insert(0.0f, engine::Tweens::Fade(*blackScreen, blackScreenColor_.a, BLACK_SCREEN_FADE_DURATION));
    }
    // Both times count from the start of the pop-up. With the defaults the button reacts from
    // second 1 and the pop-up closes by itself at second 6.
    showSequence_->InsertCallback(autoCloseAfter, [this] { HidePanel(); });
    showSequence_->InsertCallback(enableCloseAfter, [this] {
        if (closeButton) closeButton->SetInteractable(true);
    });
    if (canvas) canvas->SetEnabled(true);
}

void StoryCharacterRelationshipNotice::HidePanel() {
    // The first tap while the heart and the arrow still move only finishes them.
    if (animationSequence_ && animationSequence_->IsActive() && !animationSequence_->IsComplete()) {
        // The show sequence keeps running here, so the automatic close still comes if no second
        // tap does.
        animationSequence_->Complete();
        return;
    }
    if (canvas) canvas->SetEnabled(false);
    // This also stops the timer. After a tap at second 5.5, the callback due at second 6 would
    // otherwise hit the next pop-up.
    KillSequences();
    isPlaying = false;
    if (queue_.empty()) return;
    // Copied out first, because pop_front destroys the element that front() refers to.
    RelationshipAddedEventArgs next = queue_.front();
    queue_.pop_front();
    Play(next);
}

// The pointers stay set after the kill, so HidePanel has to ask IsActive and not just test for
// null.
void StoryCharacterRelationshipNotice::KillSequences() {
    if (showSequence_) showSequence_->Kill();
    if (animationSequence_) animationSequence_->Kill();
}
