/*
 * Ties the clicks of two optional buttons to the component's events; the handlers capture `this`,
 * so OnDisable has to drop both connections.
 */
#include "ui/ConfirmCancelBehaviour.h"

#include "engine/ui/Button.h"

void ConfirmCancelBehaviour::OnEnable() {
    if (confirmButton) confirmClick_ = confirmButton->OnClick().Subscribe([this] { OnConfirmed.Invoke(*this, EventArgs{}); });
    if (cancelButton) cancelClick_ = cancelButton->OnClick().Subscribe([this] { OnCancelled.Invoke(*this, EventArgs{}); });
}

void ConfirmCancelBehaviour::OnDisable() {
    confirmClick_.Disconnect();
    cancelClick_.Disconnect();
}
