#pragma once

#include <array>

#include "content/story/StoryCharacterExpressionModel.h"
#include "content/story/StoryCharacterOutlookModel.h"
#include "content/story/StorySprite.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tweens/Sequence.h"

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

class StoryTemplateObject;

// Draws a story character on the stage: eight layer transforms, each showing one sprite
// renderer (on the layer itself or a child of it): head and body from the outlook;
// eyes, mouth, blush and sweat from the expression; nose and extra from the figure.
// At creation it finds the renderers and remembers every layer's local position except
// the body's as its default, so that a figure turned half a revolution can put its
// face layers back in front of the head (FlipFaceTransform).
//
// The layers are parts of the character's own object tree (built with it) and live as
// long as it; this component only refers to them. StoryCharacterUIVisualBehaviour is
// the variant for figures drawn with images inside the dialogue panel.
class StoryCharacterVisualBehaviour : public engine::Component {
public:
    enum Layer { HEAD, BODY, EYES, NOSE, MOUTH, BLUSH, SWEAT, EXTRA, LAYER_COUNT };

    // Settings: the eight layer transforms.
    engine::Transform* head = nullptr;
    engine::Transform* body = nullptr;
    engine::Transform* eyes = nullptr;
    engine::Transform* nose = nullptr;
    engine::Transform* mouth = nullptr;
    engine::Transform* blush = nullptr;
    engine::Transform* sweat = nullptr;
    engine::Transform* extra = nullptr;

    // Creation: finds the renderers and the default positions.
    void Awake() override;
    void OnDestroy() override;

    // Eyes, mouth, blush and sweat take the expression's sprites (empty clears).
    virtual void AssignExpressionSprite(const StoryCharacterExpressionModel& model);
    // Head and body take the outlook's sprites.
    virtual void AssignOutlookSprite(const StoryCharacterOutlookModel& model);
    virtual void SetMouthSprite(const StorySprite& sprite);
    virtual void SetEyeSprite(const StorySprite& sprite);
    // Takes the source's default positions, the local positions and scales of all eight
    // layers and the nose, sweat, blush and extra sprites.
    virtual void Copy(const StoryCharacterVisualBehaviour& source);
    // The figure's own pictures (nose and extra) named by its template; parts the
    // template leaves empty keep what the figure was built with.
    virtual void AssignFigureSprites(const StoryTemplateObject& figure);

    // Complete a running fade, then fade all eight renderers to opacity 1 / 0.
    virtual void Show(float fade);
    virtual void Hide(float fade);

    // Face layers back to their default x, y; z = default z when `isDefault`, minus it
    // otherwise.
    void FlipFaceTransform(bool isDefault);

    engine::Transform* LayerTransform(Layer layer) const;
    // Sets the layer's transform field (builders of figures wire their layers with it).
    void SetLayerTransform(Layer layer, engine::Transform* transform);
    engine::SpriteRenderer* Renderer(Layer layer) const { return renderers[layer]; }
    engine::Vector3 DefaultLocalPosition(Layer layer) const { return defaultPositions[layer]; }

protected:
    // The face layers: every layer but the body.
    static constexpr std::array<Layer, 7> FACE_LAYERS {HEAD, EYES, NOSE, MOUTH, BLUSH, SWEAT, EXTRA};

    void RememberDefaults();
    // Shows the sprite on one layer (an empty sprite clears it); the outlook, mouth and
    // eye setters all paint through this.
    virtual void PaintLayer(Layer layer, const StorySprite& sprite);

    std::array<engine::SpriteRenderer*, LAYER_COUNT> renderers {};
    std::array<engine::Vector3, LAYER_COUNT> defaultPositions {};

private:
    void FadeTo(float alpha, float fade);

    engine::SequencePtr fadeSequence;
};
