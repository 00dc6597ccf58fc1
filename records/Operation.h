#pragma once

#include "engine/core/Event.h"
#include "records/OperationResult.h"

// A request whose outcome comes later (a dialog answered in a later frame, a payment):
// whoever handles it completes it once with Success(), Fail() or Cancel(), and every
// listener of OnOperationComplete hears the matching result. Completing it without
// listeners does nothing. Requests are shared (std::shared_ptr) between the caller and
// the dialogs that answer them, so either may outlive the other.
class Operation {
public:
    engine::Event<const OperationResult&> OnOperationComplete;

    void Success() { Complete(OperationResultSuccess {}); }
    void Fail() { Complete(OperationResultFail {}); }
    void Cancel() { Complete(OperationResultCancel {}); }

private:
    void Complete(const OperationResult& result) { OnOperationComplete.Invoke(result); }
};
