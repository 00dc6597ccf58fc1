#pragma once

// The render layers the story scene's three cameras split the world into: each camera's
// culling mask draws one of them. Locations (backgrounds) are seen by the scene camera,
// characters by the character stage, CGs and the full-screen fade by the visual camera.
struct StoryRenderLayers {
    static constexpr int LOCATION = 8;
    static constexpr int CHARACTER = 9;
    static constexpr int VISUAL = 10;

    static constexpr unsigned Mask(int layer) { return 1u << layer; }
};
