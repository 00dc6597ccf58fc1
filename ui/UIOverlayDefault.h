#pragma once

#include "engine/core/Event.h"
#include "engine/tweens/Sequence.h"
#include "ui/UIOverlay.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Transform;
} // namespace engine

// The scaled pop-up: its panel scales in from nothing with an overshoot when it opens
// and shrinks away when it closes, on unscaled time. OnOpen is raised before the
// opening animation starts; OnClose only after the closing animation has finished.
// A second Open() or Close() in a row is ignored (isOpen).
//
// Hidden state (after creation and after every close): canvas group at alpha 0 and not
// blocking touches, canvas disabled, panel at scale 0. Every field is optional but the
// panel; all are non-owning references into the pop-up's own tree.
class UIOverlayDefault : public UIOverlay {
public:
    // Configured fields.
    engine::Transform* panelImageTransform = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Button* closeButton = nullptr;
    float openDuration = 0.3f;

    bool IsOpen() const { return isOpen; }
    // Open with its opening animation done: what a finger can aim at.
    bool IsSettled() const { return isOpen && !(sequence && sequence->IsPlaying()); }

    void Open() override;
    void Close() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KillSequence();

    bool isOpen = false;
    engine::SequencePtr sequence;
    engine::Connection closeClick_;
};
