#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tweens/Sequence.h"
#include "ui/IHidableUI.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace engine

class ConfirmCancelBehaviour;

// An in-panel confirm/cancel box that pops out of nothing when shown and shrinks away
// when hidden, over a full-screen background button that counts as cancel. Hidden when
// it starts (unless it was already shown or hidden by then). References are non-owning,
// into the panel's own tree.
class UIConfirmCancelPanel : public engine::Component, public IHidableUI {
public:
    // Configured fields.
    engine::RectTransform* confirmCancelBoxRectTransform = nullptr;
    ConfirmCancelBehaviour* confirmCancelBehaviour = nullptr;
    engine::Button* backgroundCloseButton = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    float showDuration = 0.3f;

    void Show() override;
    void Hide(bool isImmediate) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KillSequence();

    engine::SequencePtr sequence;
    bool shownOrHidden_ = false;
    engine::Connection backgroundClick_;
};
