#pragma once

#include "engine/core/Event.h"
#include "ui/UIView.h"

// A pop-up view on the overlay stack. OnOpen is raised when it opens, OnClose when it
// has finished closing (subclasses with animations raise it at the animation's end).
//
// Subscribers are dropped whenever the component is disabled: whoever uses an overlay
// after it was disabled subscribes again (pooled dialogs rely on this). Since the lists
// are emptied on disable, a subscriber that does not outlive the overlay's use may keep
// its subscription with Connection::Release().
class UIOverlay : public UIView {
public:
    engine::Event<> OnOpen;
    engine::Event<> OnClose;

    void Open() override { OnOpen.Invoke(); }
    void Close() override { OnClose.Invoke(); }
    // true pushes this overlay (nothing if it is on the stack already); false pops it,
    // but only while it is the top of the overlay stack.
    void Show(bool isShow) override;
    void Back() override { Show(false); }

    // True while this overlay is the top of the overlay stack.
    bool IsTopOverlay() const;

    void OnEnable() override {}
    void OnDisable() override;
};
