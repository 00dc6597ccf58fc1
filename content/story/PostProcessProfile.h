#pragma once

#include <string>

#include "content/story/Color32.h"
#include "content/story/StoryFieldRule.h"

// The look a full-screen post-processing stage gives the visual camera's picture while
// an effect is on (the flashback look): colour adjustments applied to the finished
// frame. Plain data inside a camera effect model; the stage that draws it reads it.
// The neutral values change nothing.
struct PostProcessProfile {
    // Names the look in messages and tools.
    std::string name;
    // 0 grey, 1 unchanged, above 1 more colourful.
    float saturation = 1.0f;
    // 1 unchanged; scales each channel's distance from mid-grey.
    float contrast = 1.0f;
    // 1 unchanged; multiplies every channel.
    float brightness = 1.0f;
    // Multiplied into every pixel; white changes nothing.
    Color32 tint {};
    // 0 none, 1 the corners go fully dark.
    float vignette = 0.0f;

    bool operator==(const PostProcessProfile&) const = default;

    template <class V>
    void VisitContent(V& v) {
        v("name", name);
        v("saturation", saturation);
        v("contrast", contrast);
        v("brightness", brightness);
        v("tint", tint);
        v("vignette", vignette);
    }
};
