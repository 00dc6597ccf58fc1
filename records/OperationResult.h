#pragma once

#include <variant>

// The outcome of an economy or flow operation. Callers test the kind with
// std::holds_alternative, never a code.
struct OperationResultSuccess {}; // done
struct OperationResultFail {};    // refused, such as a removal larger than the balance
struct OperationResultCancel {};  // the player cancelled
struct OperationResultInvalid {}; // a bad argument, such as a non-positive amount

using OperationResult = std::variant<OperationResultSuccess, OperationResultFail, OperationResultCancel,
                                     OperationResultInvalid>;
