#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A selectable that reports clicks: a press and a release over the button while it
// is interactable. Listeners subscribe to OnClick() and keep the returned connection;
// dropping the connection removes the listener (RemoveAllListeners drops every one).
// Press() raises the click as if the player had clicked (when interactable).
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return onClick_; }
    void RemoveAllListeners() { onClick_.Clear(); }
    void Press();

    void OnPointerClick(PointerEventData& event) override;

private:
    Event<> onClick_;
};

} // namespace engine
