#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/Tween.h"

namespace engine {
class Button;
class Image;
class RectTransform;
} // namespace engine

// The slide-in story menu at the left edge of the story screen. Its rest position (taken
// when created) is just off the left edge; Show slides it right by its own width, Hide
// slides it back, both easing in and out over slideDuration. It starts hidden. The menu's
// buttons sit in a vertical list under it named BUTTON_LIST_NAME, which other features
// find by that name to add their own.
class StoryMenuBehaviour : public engine::Component {
public:
    static constexpr const char* BUTTON_LIST_NAME = "StoryMenuButtons";

    // Settings.
    float slideDuration = 0.3f;
    // A see-through button over the rest of the screen, active while the menu shows: a tap
    // beside the menu closes it. Optional.
    engine::Button* dismissButton = nullptr;

    void Show();
    void Hide();
    void Toggle();
    bool IsShow() const { return isShow; }
    float SlideDistance() const { return slideDistance; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SlideTo(float x);

    engine::RectTransform* rectTransform = nullptr;
    engine::Image* image = nullptr;
    engine::Vector2 defaultPosition;
    float slideDistance = 0.0f;
    bool isShow = false;
    engine::TweenPtr slide;
    engine::Connection dismissClick;
};
