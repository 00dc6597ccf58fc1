#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/Sequence.h"
#include "ui/IHidableUI.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
} // namespace engine

// A panel that slides in from one side of the screen over a dimming image that blocks
// touches behind it. Hidden, the panel waits one screen away from its rest position in
// `slideDirection` (UP hides it one screen height below, since it slides up into view)
// and the canvas is disabled. It hides itself at once when it starts.
//
// The slide offset is measured in canvas units of the screen at creation, so "one screen
// away" really is out of view whatever the window size.
class UIOverlayAnimation : public engine::Component, public IHidableUI {
public:
    enum class SlideDirection { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

    static constexpr float FADE_DURATION = 0.5f;

    // Configured fields.
    engine::Canvas* canvas = nullptr;
    engine::Image* blockRaycastImage = nullptr;
    engine::RectTransform* overlayPanelRectTransform = nullptr;
    float showDuration = 0.3f;
    SlideDirection slideDirection = SlideDirection::UP;

    void Show() override;
    void Hide(bool isImmediate) override;

    engine::Vector2 SlideOffset() const { return slideOffset; }
    engine::Vector2 RestPosition() const { return overlayPanelAnchoredPosition; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void KillSequence();

    engine::Vector2 slideOffset;
    engine::Vector2 overlayPanelAnchoredPosition;
    float blockRaycastImageColorAlpha = 1.0f;
    engine::SequencePtr sequence;
};
