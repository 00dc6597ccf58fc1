#pragma once

#include <chrono>

// A motel operation runs: the time left on it.
struct OperationOngoingEventArgs {
    std::chrono::seconds operationDuration{0};
};
