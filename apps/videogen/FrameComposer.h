#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Picture.h"
#include "VideoRecipe.h"

// Draws the frames of a recipe: loads its pictures from the content folder and renders
// its texts once (SDL_ttf), then composes any moment of the clip from them, element
// over element in recipe order, and the whole-frame fades last.
class FrameComposer {
public:
    FrameComposer(const VideoRecipe& recipe, std::filesystem::path contentFolder);

    // Loads every picture and renders every text; false with the reason in `problem`.
    bool Load(std::string& problem);
    // The frame at `seconds` into the clip.
    void Compose(double seconds, Picture& frame) const;

private:
    void DrawElement(const VideoRecipe::Element& element, const Picture& art, double seconds, Picture& frame) const;
    double FadeFactor(double seconds) const;

    const VideoRecipe& recipe_;
    std::filesystem::path content_;
    std::vector<Picture> art_; // one per element, in recipe order
};
