/*
 * Slides a menu panel between its rest position and its shown position. Awake measures both, so it
 * must run before Show. Show and Hide ignore a call that changes nothing; otherwise they switch
 * the dismiss layer and start a tween from wherever the panel is, so a reversal in mid-slide has
 * no jump.
 */
#include "story/controls/StoryMenuBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

void StoryMenuBehaviour::Awake() {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    image = gameObject()->GetComponent<engine::Image>();
    if (rectTransform) {
        defaultPosition = rectTransform->AnchoredPosition();
        slideDistance = rectTransform->GetRect().width;
    }
    // Already hidden, so this does nothing; the dismiss layer starts off.
    if (dismissButton) dismissButton->gameObject()->SetActive(false);
    Hide();
}

void StoryMenuBehaviour::OnEnable() {
    if (dismissButton) dismissClick = dismissButton->OnClick().Subscribe([this] { Hide(); });
}

void StoryMenuBehaviour::OnDisable() { dismissClick.Disconnect(); }

void StoryMenuBehaviour::OnDestroy() {
    if (slide) slide->Kill();
}

void StoryMenuBehaviour::Show() {
    if (isShow) return;
    isShow = true;
    if (dismissButton) dismissButton->gameObject()->SetActive(true);
    // The target is an anchored x, not an offset from the rest position: a menu 400 wide ends at x
    // = 400.
    SlideTo(slideDistance);
}

void StoryMenuBehaviour::Hide() {
    if (!isShow) return;
    isShow = false;
    // Switched off at once, so the layer takes no taps while the menu slides out.
    if (dismissButton) dismissButton->gameObject()->SetActive(false);
    SlideTo(defaultPosition.x);
}

void StoryMenuBehaviour::Toggle() {
    if (isShow) Hide();
    else Show();
}

void StoryMenuBehaviour::SlideTo(float x) {
    // Two live tweens would pull the same position towards different targets.
    if (slide) slide->Kill();
    if (!rectTransform) return;
    const engine::Vector2 position = rectTransform->AnchoredPosition();
    if (position.x == x) return;
    slide = engine::Tweens::AnchorPos(*rectTransform, {x, position.y}, slideDuration);
    slide->SetEase(engine::Ease::InOutSine);
}
