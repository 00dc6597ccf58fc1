#pragma once

#include "engine/core/Event.h"
#include "engine/tweens/Sequence.h"
#include "ui/UIOverlay.h"

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

// The faded pop-up: its canvas group fades in when it opens and out when it closes;
// OnClose is raised when the fade-out has finished. It keeps no open flag, so opening
// while it fades out turns it round from wherever it was.
class UIOverlayFade : public UIOverlay {
public:
    // Configured fields.
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Button* closeButton = nullptr;
    float openDuration = 0.3f;

    void Open() override;
    void Close() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KillSequence();

    engine::SequencePtr sequence;
    engine::Connection closeClick_;
};
