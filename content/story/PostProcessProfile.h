#pragma once

#include <string>

#include "content/story/Color32.h"
#include "content/story/StoryFieldRule.h"

// The look the post-processing stage gives the visual camera's picture while an effect
// is on (the flashback look), as content writes it: the fields of the engine's look
// (engine::PostProcessProfile: saturation, tint, vignette and its colour) plus a
// brightness that the camera folds into the tint. Plain data inside a camera effect
// model. The neutral values change nothing.
struct PostProcessProfile {
    // Names the look in messages and tools.
    std::string name;
    // 0 grey, 1 unchanged, above 1 more colourful.
    float saturation = 1.0f;
    // 1 unchanged; multiplies every channel.
    float brightness = 1.0f;
    // Multiplied into every pixel; white changes nothing.
    Color32 tint {};
    // 0 none, 1 the corners reach the vignette colour.
    float vignette = 0.0f;
    Color32 vignetteColor {0, 0, 0, 255};

    bool operator==(const PostProcessProfile&) const = default;

    template <class V>
    void VisitContent(V& v) {
        v("name", name);
        v("saturation", saturation);
        v("brightness", brightness);
        v("tint", tint);
        v("vignette", vignette);
        v("vignetteColor", vignetteColor);
    }
};
