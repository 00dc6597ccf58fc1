/*
 * Moves a single panel in and out of view with one tween sequence at a time. Show places the panel
 * at the entry's starting point and queues the entrance and then the middle effects; Hide queues
 * the exit and parks the panel when it completes. Both first complete whatever is running, so each
 * starts from a settled position and scale.
 */
#include "story/presenters/StoryComicsBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

using engine::Vector3;

namespace {

// Oscillations of the jelly bounce.
constexpr int JELLY_VIBRATO = 10;

} // namespace

void StoryComicsBehaviour::Awake() { Park(); }

void StoryComicsBehaviour::OnDestroy() {
    if (sequence) sequence->Kill();
}

// Completing, unlike killing, jumps the tweens to their end values and runs the completion
// callback, so an interrupted exit still parks the panel.
void StoryComicsBehaviour::CompleteSequence() {
    if (sequence && sequence->IsActive()) sequence->Complete();
}

// Resets the scale as well, because a zoom-out leaves it at 0 and the slide entries do not set it.
void StoryComicsBehaviour::Park() {
    transform()->SetLocalPosition(startingPosition);
    transform()->SetLocalScale(Vector3::One());
}

void StoryComicsBehaviour::Show(std::shared_ptr<engine::Sprite> sprite, EntryEffect entry,
                                const std::vector<MiddleEffect>& middle) {
    // Must come before the panel is placed: completing an exit calls Park, which would otherwise
    // overwrite the entry's starting position.
    CompleteSequence();
    isShow = true;
    sequence = engine::Tweens::NewSequence();
    sequence->SetTarget(this);
    if (comicsSpriteRenderer) comicsSpriteRenderer->SetSprite(std::move(sprite));

    engine::Transform& panel = *transform();
    engine::TweenPtr enter;
    switch (entry) {
    case EntryEffect::SLIDE_IN_LEFT:
        // Sets all three axes, since the tween moves only x and the parked panel may be off on y.
        // By default it goes from (0, -30, 0) to (-20, 0, 0), then slides to x = 0.
        panel.SetLocalPosition({-slideDistance, 0, 0});
        enter = engine::Tweens::LocalMoveX(panel, 0.0f, showDuration);
        break;
    case EntryEffect::SLIDE_IN_RIGHT:
        panel.SetLocalPosition({slideDistance, 0, 0});
        enter = engine::Tweens::LocalMoveX(panel, 0.0f, showDuration);
        break;
    case EntryEffect::SLIDE_IN_TOP:
        panel.SetLocalPosition({0, slideDistance, 0});
        enter = engine::Tweens::LocalMoveY(panel, 0.0f, showDuration);
        break;
    case EntryEffect::SLIDE_IN_BOTTOM:
        panel.SetLocalPosition({0, -slideDistance, 0});
        enter = engine::Tweens::LocalMoveY(panel, 0.0f, showDuration);
        break;
    case EntryEffect::ZOOM_IN:
        panel.SetLocalPosition({0, 0, 0});
        panel.SetLocalScale({0, 0, 0});
        enter = engine::Tweens::Scale(panel, 1.0f, showDuration);
        break;
    }
    if (enter) {
        // OutBack carries the panel slightly past its target before it settles.
        enter->SetEase(engine::Ease::OutBack);
        sequence->Append(enter);
    }
    // Effects are appended, so they play one after another in list order once the entrance is
    // over. With the default 0.5 second entrance, a first jelly runs from 0.5 to 1.0; a repeated
    // effect plays again.
    for (MiddleEffect effect : middle) {
        if (effect == MiddleEffect::JELLY) {
            const Vector3 punch {bumpyMultiplier, bumpyMultiplier, bumpyMultiplier};
            sequence->Append(engine::Tweens::PunchScale(panel, punch, showDuration, JELLY_VIBRATO, 1.0f));
        } else if (effect == MiddleEffect::VIBRATE) {
            sequence->Append(engine::Tweens::ShakePosition(panel, vibrateEffect.duration, vibrateEffect.strength,
                                                           vibrateEffect.vibrato, showDuration, true));
        }
    }
}

void StoryComicsBehaviour::Hide(ExitEffect exit) {
    // A second Hide during the exit returns here and lets the exit play out instead of cutting it
    // short.
    if (!isShow) return;
    isShow = false;
    CompleteSequence();
    sequence = engine::Tweens::NewSequence();
    sequence->SetTarget(this);

    engine::Transform& panel = *transform();
    engine::TweenPtr leave;
    switch (exit) {
    case ExitEffect::SLIDE_OUT_LEFT: leave = engine::Tweens::LocalMoveX(panel, -slideDistance, hideDuration); break;
    case ExitEffect::SLIDE_OUT_RIGHT: leave = engine::Tweens::LocalMoveX(panel, slideDistance, hideDuration); break;
    case ExitEffect::SLIDE_OUT_TOP: leave = engine::Tweens::LocalMoveY(panel, slideDistance, hideDuration); break;
    case ExitEffect::SLIDE_OUT_BOTTOM: leave = engine::Tweens::LocalMoveY(panel, -slideDistance, hideDuration); break;
    case ExitEffect::ZOOM_OUT: leave = engine::Tweens::Scale(panel, 0.0f, hideDuration); break;
    }
    if (leave) {
        leave->SetEase(engine::Ease::InBack);
        sequence->Append(leave);
    }
    // Parking waits for the exit to finish; done earlier, it would snap the panel away before the
    // animation is seen.
    sequence->OnComplete([this] { Park(); });
}
