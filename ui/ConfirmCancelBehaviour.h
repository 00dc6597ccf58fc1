#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
}

// The two buttons of an in-panel confirm/cancel box: while enabled, the confirm button
// raises OnConfirmed and the cancel button OnCancelled, each with this component as the
// sender and empty arguments. The box does not hide itself; its owner does.
class ConfirmCancelBehaviour : public engine::Component {
public:
    struct EventArgs {};

    // Configured fields.
    engine::Button* confirmButton = nullptr;
    engine::Button* cancelButton = nullptr;

    engine::Event<ConfirmCancelBehaviour&, const EventArgs&> OnConfirmed;
    engine::Event<ConfirmCancelBehaviour&, const EventArgs&> OnCancelled;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection confirmClick_;
    engine::Connection cancelClick_;
};
