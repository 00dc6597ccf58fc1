#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/tweens/Sequence.h"

namespace engine {
class AspectRatioFitter;
class Canvas;
class Image;
class RectTransform;
class Sprite;
} // namespace engine

// The item pop-up of the story scene: an item's picture shown large in the middle of the
// screen. Showing pops the item area up from nothing (overshooting a little); hiding
// shrinks it away and then turns the pop-up's canvas off, so nothing of it draws while
// no item is shown. Each show or hide completes the running sequence first.
//
// The canvas, the area, the image and its fitter are parts of this object's tree (the
// template wires them).
class StoryItemBehaviour : public engine::Component {
public:
    static constexpr float HIDE_DURATION = 0.3f;

    // Settings.
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* itemAreaTransform = nullptr;
    engine::Image* itemImage = nullptr;
    // Keeps the image at the picture's width / height.
    engine::AspectRatioFitter* itemAspectRatioFitter = nullptr;
    float itemShowDuration = 0.45f;

    void ShowItem(std::shared_ptr<engine::Sprite> sprite);
    void HideItem();

    const engine::SequencePtr& Sequence() const { return sequence; }

    void OnDestroy() override;

private:
    void CompleteSequence();

    engine::SequencePtr sequence;
};
