#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

// Every test binary runs headless with the build's content folder, whether CTest or a
// person starts it; values already in the environment win.
static void SetTestEnvironment() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("GAME_CONTENT_DIR", GAME_CONTENT_DIR, 0);
    setenv("GAME_SOURCE_DIR", GAME_SOURCE_DIR, 0);
    setenv("GAME_ART_CANVAS_DIR", GAME_ART_CANVAS_DIR, 0);
}

// Tests capture the log lines they care about; the rest would only be noise.
int main(int argc, char** argv) {
    SetTestEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::SetStderrEnabled(std::getenv("GAME_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
