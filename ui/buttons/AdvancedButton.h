#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Button.h"

// A button that also reports press and release: OnDown after the button's own handling
// of a pointer down, OnUp after a pointer up, each only while the button is
// interactable and only for the primary pointer (a second finger is ignored). The
// events live as long as the button; listeners keep their connections.
class AdvancedButton : public engine::Button {
public:
    engine::Event<>& OnDown() { return onDown_; }
    engine::Event<>& OnUp() { return onUp_; }

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

private:
    engine::Event<> onDown_;
    engine::Event<> onUp_;
};
