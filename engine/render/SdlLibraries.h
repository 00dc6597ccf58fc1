#pragma once

namespace engine {

// Starts the SDL libraries the renderer uses, once per process, on first need.
// Each returns false (with the library's error logged once) when it cannot start.
class SdlLibraries {
public:
    static bool EnsureVideo();
    static bool EnsureImage();
    static bool EnsureTtf();
};

} // namespace engine
