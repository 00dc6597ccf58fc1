/*
 * Keeps the layers of a character's figure and paints, fades and reorders them. Awake finds a
 * sprite renderer for each layer transform and records where the face layers rest. Outlooks,
 * expressions and single eye or mouth changes all go through PaintLayer, the one step a subclass
 * replaces to draw by other means. Fades run on one shared sequence, and a turn of the figure
 * moves the face layers from their recorded positions.
 */
#include "story/characters/StoryCharacterVisualBehaviour.h"

#include <algorithm>
#include <iterator>

#include "content/story/StoryTemplateObject.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/Tweens.h"

namespace {

// The layer fields in Layer order.
constexpr engine::Transform* StoryCharacterVisualBehaviour::* LAYER_FIELDS[] = {
    &StoryCharacterVisualBehaviour::head,  &StoryCharacterVisualBehaviour::body,
    &StoryCharacterVisualBehaviour::eyes,  &StoryCharacterVisualBehaviour::nose,
    &StoryCharacterVisualBehaviour::mouth, &StoryCharacterVisualBehaviour::blush,
    &StoryCharacterVisualBehaviour::sweat, &StoryCharacterVisualBehaviour::extra,
};
// Catches a layer added without a field, but not two fields in the wrong order.
static_assert(std::size(LAYER_FIELDS) == StoryCharacterVisualBehaviour::LAYER_COUNT);

bool IsLayer(int layer) { return layer >= 0 && layer < StoryCharacterVisualBehaviour::LAYER_COUNT; }

} // namespace

engine::Transform* StoryCharacterVisualBehaviour::LayerTransform(Layer layer) const {
    // The index is applied before the member access, so this picks the field for the layer and
    // then reads it from this object. A value outside the range gives null.
    return IsLayer(layer) ? this->*LAYER_FIELDS[layer] : nullptr;
}

// Meant to be called before Awake: the renderers and resting positions are taken from the
// transforms set at that time and do not follow a later change.
void StoryCharacterVisualBehaviour::SetLayerTransform(Layer layer, engine::Transform* transform) {
    if (IsLayer(layer)) this->*LAYER_FIELDS[layer] = transform;
}

void StoryCharacterVisualBehaviour::Awake() {
    for (int i = 0; i < LAYER_COUNT; ++i) {
        engine::Transform* layer = LayerTransform(static_cast<Layer>(i));
        renderers[i] = layer ? layer->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
    }
    RememberDefaults();
}

// Must run while the figure is unflipped, because these positions are what FlipFaceTransform
// treats as the default side.
void StoryCharacterVisualBehaviour::RememberDefaults() {
    for (Layer layer : FACE_LAYERS) {
        if (engine::Transform* t = LayerTransform(layer)) defaultPositions[layer] = t->LocalPosition();
    }
}

void StoryCharacterVisualBehaviour::OnDestroy() {
    if (fadeSequence) fadeSequence->Kill();
}

void StoryCharacterVisualBehaviour::PaintLayer(Layer layer, const StorySprite& sprite) {
    if (engine::SpriteRenderer* renderer = renderers[layer]) renderer->SetSprite(sprite.Get());
}

// Blush and sweat are painted even when the model has none, so those of the previous expression do
// not stay on the face.
void StoryCharacterVisualBehaviour::AssignExpressionSprite(const StoryCharacterExpressionModel& model) {
    PaintLayer(EYES, model.Eyes());
    PaintLayer(MOUTH, model.Mouth());
    PaintLayer(BLUSH, model.Blush());
    PaintLayer(SWEAT, model.Sweat());
}

void StoryCharacterVisualBehaviour::AssignOutlookSprite(const StoryCharacterOutlookModel& model) {
    PaintLayer(HEAD, model.Head());
    PaintLayer(BODY, model.Body());
}

void StoryCharacterVisualBehaviour::SetMouthSprite(const StorySprite& sprite) { PaintLayer(MOUTH, sprite); }

void StoryCharacterVisualBehaviour::SetEyeSprite(const StorySprite& sprite) { PaintLayer(EYES, sprite); }

void StoryCharacterVisualBehaviour::AssignFigureSprites(const StoryTemplateObject& figure) {
    // Unlike an expression, a figure without a nose or extra picture leaves that layer's present
    // one in place.
    if (StorySprite noseSprite = figure.Sprite("nose")) PaintLayer(NOSE, noseSprite);
    if (StorySprite extraSprite = figure.Sprite("extra")) PaintLayer(EXTRA, extraSprite);
}

void StoryCharacterVisualBehaviour::Copy(const StoryCharacterVisualBehaviour& source) {
    // Taken along with the layer positions below, so that a later flip starts from the source's
    // layout and not from this object's old one.
    defaultPositions = source.defaultPositions;
    for (int i = 0; i < LAYER_COUNT; ++i) {
        engine::Transform* mine = LayerTransform(static_cast<Layer>(i));
        engine::Transform* theirs = source.LayerTransform(static_cast<Layer>(i));
        if (!mine || !theirs) continue;
        mine->SetLocalPosition(theirs->LocalPosition());
        mine->SetLocalScale(theirs->LocalScale());
    }
    // Head, body, eyes and mouth are not copied; AssignOutlookSprite and AssignExpressionSprite
    // paint those.
    for (Layer layer : {NOSE, SWEAT, BLUSH, EXTRA}) {
        if (renderers[layer] && source.renderers[layer]) renderers[layer]->SetSprite(source.renderers[layer]->GetSprite());
    }
}

void StoryCharacterVisualBehaviour::Show(float fade) { FadeTo(1.0f, fade); }

void StoryCharacterVisualBehaviour::Hide(float fade) { FadeTo(0.0f, fade); }

void StoryCharacterVisualBehaviour::FadeTo(float alpha, float fade) {
    // A running fade jumps to its end first. A Hide half-way through a Show therefore starts from
    // full opacity, and two fades never pull at the same renderer.
    if (fadeSequence && fadeSequence->IsActive()) fadeSequence->Complete();
    fadeSequence = engine::Tweens::NewSequence();
    fadeSequence->SetTarget(this);
    // A negative time counts as zero, so -1 gives an immediate change.
    const float duration = std::max(0.0f, fade);
    for (engine::SpriteRenderer* renderer : renderers) {
        // Joined, not appended, so all the layers fade together and the figure does not vanish
        // piece by piece.
        if (renderer) fadeSequence->Join(engine::Tweens::Fade(*renderer, alpha, duration));
    }
}

void StoryCharacterVisualBehaviour::FlipFaceTransform(bool isDefault) {
    for (Layer layer : FACE_LAYERS) {
        engine::Transform* t = LayerTransform(layer);
        if (!t) continue;
        engine::Vector3 position = defaultPositions[layer];
        // Turning the figure by 180 degrees reverses depth: a layer at z = -0.1 would end up at
        // 0.1, behind the head. Negating it first brings it back to -0.1 after the turn. Starting
        // from the recorded position and not the present one makes repeated calls harmless.
        if (!isDefault) position.z = -position.z;
        t->SetLocalPosition(position);
    }
}
