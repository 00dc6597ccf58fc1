#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AspectRatioFitter;
class Image;
class Sprite;
} // namespace engine
class UIDialog_AskConfirm;

// One of the two review prompts: a question dialog placed in the menu (not pooled) with a
// character's picture beside the question. Its parts are part of the menu scene.
class UIAskReviewBehaviour : public engine::Component {
public:
    // Settings.
    UIDialog_AskConfirm* uiDialog_AskConfirm = nullptr;
    engine::Image* characterImage = nullptr;
    engine::AspectRatioFitter* characterAspectRatioFitter = nullptr;

    // Shows the picture (none: an empty image) kept at its own proportions.
    void Initialise(const std::shared_ptr<engine::Sprite>& characterSprite);
};
