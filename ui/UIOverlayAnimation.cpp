/*
 * Slides a panel between its rest position and a point one screen away, and fades a dimming image
 * with it. Awake() records the configured position and alpha, which the later tweens aim at, so it
 * has to run before Start() hides the panel. Show() and Hide() share one sequence, and each kills
 * the running one before building its own, so two animations never pull the panel in different
 * directions.
 */
#include "ui/UIOverlayAnimation.h"

#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

using namespace engine;

namespace {

// The screen's size in the canvas units the panel moves in.
Vector2 ScreenSizeInCanvasUnits(const Canvas* canvas) {
    Vector2 pixels{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // A width of 1920 pixels at scale 1.5 gives 1280 units. Without a canvas the scale counts as
    // 1, and a scale of zero or less returns plain pixels instead of dividing.
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    return scale > 0.0f ? pixels / scale : pixels;
}

} // namespace

void UIOverlayAnimation::Awake() {
    if (overlayPanelRectTransform) overlayPanelAnchoredPosition = overlayPanelRectTransform->AnchoredPosition();
    if (blockRaycastImage) blockRaycastImageColorAlpha = blockRaycastImage->Alpha();
    Canvas* measuring = overlayPanelRectTransform ? overlayPanelRectTransform->GetCanvas() : canvas;
    Vector2 size = ScreenSizeInCanvasUnits(measuring);
    switch (slideDirection) {
    case SlideDirection::UP: slideOffset = {0.0f, -size.y}; break;
    case SlideDirection::DOWN: slideOffset = {0.0f, size.y}; break;
    case SlideDirection::LEFT: slideOffset = {-size.x, 0.0f}; break;
    case SlideDirection::RIGHT: slideOffset = {size.x, 0.0f}; break;
    // A value outside the four directions moves the panel away on both axes.
    default: slideOffset = size; break;
    }
}

void UIOverlayAnimation::Start() { Hide(true); }

// The completion callback captures this, so the sequence must not outlive the component.
void UIOverlayAnimation::OnDestroy() { KillSequence(); }

void UIOverlayAnimation::KillSequence() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

void UIOverlayAnimation::Show() {
    KillSequence();
    if (canvas) canvas->SetEnabled(true);
    sequence = Tweens::NewSequence();
    if (blockRaycastImage) sequence->Append(Tweens::Fade(*blockRaycastImage, blockRaycastImageColorAlpha, FADE_DURATION));
    if (overlayPanelRectTransform) {
        // Inserted at time 0 so that the slide runs alongside the fade instead of after it.
        sequence->Insert(0.0f, Tweens::AnchorPos(*overlayPanelRectTransform, overlayPanelAnchoredPosition, showDuration)
                                   ->SetEase(Ease::OutBack));
    }
    sequence->SetTarget(this);
}

void UIOverlayAnimation::Hide(bool isImmediate) {
    KillSequence();
    sequence = Tweens::NewSequence();
    if (overlayPanelRectTransform) {
        sequence->Append(Tweens::AnchorPos(*overlayPanelRectTransform, overlayPanelAnchoredPosition + slideOffset, showDuration)
                             ->SetEase(Ease::InBack));
    } else {
        // With no panel to move, the interval fills the time the slide would have taken.
        sequence->AppendInterval(showDuration);
    }
    // The dimming starts to clear when the slide ends: by default at 0.3 s, finishing at 0.8 s,
    // and only then is the canvas disabled.
    if (blockRaycastImage) sequence->Insert(showDuration, Tweens::Fade(*blockRaycastImage, 0.0f, FADE_DURATION));
    sequence->SetTarget(this).OnComplete([this] {
        if (canvas) canvas->SetEnabled(false);
    });
    if (isImmediate) sequence->Complete();
}
