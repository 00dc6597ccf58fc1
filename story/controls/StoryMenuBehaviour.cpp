#include "story/controls/StoryMenuBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

void StoryMenuBehaviour::Awake() {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    image = gameObject()->GetComponent<engine::Image>();
    if (rectTransform) {
        defaultPosition = rectTransform->AnchoredPosition();
        slideDistance = rectTransform->GetRect().width;
    }
    // Already hidden: this only stops a slide that was set going before.
    Hide();
}

void StoryMenuBehaviour::OnDestroy() {
    if (slide) slide->Kill();
}

void StoryMenuBehaviour::Show() {
    if (isShow) return;
    isShow = true;
    SlideTo(slideDistance);
}

void StoryMenuBehaviour::Hide() {
    if (!isShow) return;
    isShow = false;
    SlideTo(defaultPosition.x);
}

void StoryMenuBehaviour::Toggle() {
    if (isShow) Hide();
    else Show();
}

void StoryMenuBehaviour::SlideTo(float x) {
    if (slide) slide->Kill();
    if (!rectTransform) return;
    const engine::Vector2 position = rectTransform->AnchoredPosition();
    if (position.x == x) return;
    slide = engine::Tweens::AnchorPos(*rectTransform, {x, position.y}, slideDuration);
    slide->SetEase(engine::Ease::InOutSine);
}
