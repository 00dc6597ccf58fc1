#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

// Tests capture the log lines they care about; the rest would only be noise.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::SetStderrEnabled(std::getenv("GAME_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
