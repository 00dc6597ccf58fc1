#pragma once

#include <vector>

#include "story/characters/StoryCharacterVisualBehaviour.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

// The look of a character inside the dialogue panel: the same eight layers, drawn with
// user-interface images instead of sprite renderers, shown and hidden at once (no
// fades) by activating the object's direct children. Each image is fitted to its sprite:
// its size becomes the sprite's pixel size and its pivot the sprite's pivot, while its
// anchored position stays, so pictures cut on one canvas stack as they were drawn.
//
// It hides itself on its first frame; Show and Hide (with or without a fade time, which
// is ignored) switch the children. The images are parts of the figure's own tree.
class StoryCharacterUIVisualBehaviour : public StoryCharacterVisualBehaviour {
public:
    void Awake() override;
    void Start() override;

    void AssignExpressionSprite(const StoryCharacterExpressionModel& model) override;
    void AssignFigureSprites(const StoryTemplateObject& figure) override;

    void Show();
    void Hide();
    void Show(float fade) override;
    void Hide(float fade) override;
    bool IsShown() const { return shown; }

    engine::Image* LayerImage(Layer layer) const { return images[layer]; }

    // Size and pivot of the image from its sprite (nothing without one).
    static void FitToSprite(engine::Image& image);

protected:
    void PaintLayer(Layer layer, const StorySprite& sprite) override;

private:
    std::array<engine::Image*, LAYER_COUNT> images {};
    std::vector<engine::GameObject*> children;
    bool shown = true;
};
