#pragma once

#include "engine/core/Component.h"

class StoryLocationModel;
namespace engine {
class SpriteRenderer;
}

// The spawned background of one location of the story scene. The renderer is a part of
// this object's tree (the location template wires it); the model is content, only read.
class StoryLocationRuntimeObject : public engine::Component {
public:
    // Settings.
    engine::SpriteRenderer* backgroundSpriteRenderer = nullptr;

    // Shows the model's background picture (and takes its material when it has one).
    void SetLocation(const StoryLocationModel& model);
    // Starts decoding the background on a worker, for a section about to go there.
    void DecodeAhead() const;

private:
    const StoryLocationModel* location = nullptr;
};
