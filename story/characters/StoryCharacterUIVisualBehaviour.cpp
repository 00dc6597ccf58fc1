/*
 * Draws a character's layers with user-interface images, replacing the sprite renderers of the
 * base class. Awake finds one image per layer and collects the direct children, which Show and
 * Hide then switch on and off. The base class's outlook, eye and mouth setters arrive here through
 * the overridden PaintLayer, so blinking and talking work unchanged. Whenever a layer gets a new
 * picture, its rectangle is fitted to it.
 */
#include "story/characters/StoryCharacterUIVisualBehaviour.h"

#include "content/story/StoryTemplateObject.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void StoryCharacterUIVisualBehaviour::Awake() {
    for (Layer layer : {BODY, HEAD, BLUSH, MOUTH, EYES, SWEAT, NOSE, EXTRA}) {
        engine::Transform* t = LayerTransform(layer);
        images[layer] = t ? t->gameObject()->GetComponentInChildren<engine::Image>(true) : nullptr;
    }
    children.clear();
    // Collected once, so a child added after Awake is not switched by Show or Hide.
    for (engine::Transform* child : transform()->Children()) children.push_back(child->gameObject());
    // The base Awake is not called, so the resting positions that FlipFaceTransform works from
    // have to be recorded here.
    RememberDefaults();
}

void StoryCharacterUIVisualBehaviour::Start() { Hide(); }

void StoryCharacterUIVisualBehaviour::Show() {
    shown = true;
    for (engine::GameObject* child : children) {
        if (!child->IsDestroyed()) child->SetActive(true);
    }
}

void StoryCharacterUIVisualBehaviour::Hide() {
    shown = false;
    for (engine::GameObject* child : children) {
        if (!child->IsDestroyed()) child->SetActive(false);
    }
}

void StoryCharacterUIVisualBehaviour::Show(float) { Show(); }

void StoryCharacterUIVisualBehaviour::Hide(float) { Hide(); }

void StoryCharacterUIVisualBehaviour::AssignExpressionSprite(const StoryCharacterExpressionModel& model) {
    if (engine::Image* image = images[MOUTH]) image->SetSprite(model.Mouth().Get());
    if (engine::Image* image = images[EYES]) image->SetSprite(model.Eyes().Get());
    if (engine::Image* image = images[BLUSH]) {
        image->SetSprite(model.Blush().Get());
        // An expression without a blush makes the image clear, and the next one that has a blush
        // makes it opaque again.
        image->SetAlpha(image->GetSprite() ? 1.0f : 0.0f);
    }
    if (engine::Image* image = images[SWEAT]) {
        // Without a sweat picture the image only turns clear and keeps its old sprite.
        if (auto sprite = model.Sweat().Get()) {
            image->SetSprite(std::move(sprite));
            image->SetAlpha(1.0f);
            // A cropped picture drawn over the whole figure's rectangle would be stretched.
            FitToSprite(*image);
        } else {
            image->SetAlpha(0.0f);
        }
    }
    if (images[MOUTH]) FitToSprite(*images[MOUTH]);
    if (images[EYES]) FitToSprite(*images[EYES]);
    if (images[BLUSH] && images[BLUSH]->GetSprite()) FitToSprite(*images[BLUSH]);
}

void StoryCharacterUIVisualBehaviour::PaintLayer(Layer layer, const StorySprite& sprite) {
    engine::Image* image = images[layer];
    if (!image) return;
    image->SetSprite(sprite.Get());
    // Talk and blink pictures may differ in size, so the fit is repeated for each one. With an
    // empty sprite the rectangle keeps its last size.
    FitToSprite(*image);
}

void StoryCharacterUIVisualBehaviour::AssignFigureSprites(const StoryTemplateObject& figure) {
    for (Layer layer : {NOSE, EXTRA}) {
        StorySprite sprite = figure.Sprite(layer == NOSE ? "nose" : "extra");
        // A figure without this picture leaves the layer as it is, its transparency included.
        if (!sprite || !images[layer]) continue;
        PaintLayer(layer, sprite);
        // Looks at the picture that was really set, since a named sprite can still yield none.
        images[layer]->SetAlpha(images[layer]->GetSprite() ? 1.0f : 0.0f);
    }
}

void StoryCharacterUIVisualBehaviour::FitToSprite(engine::Image& image) {
    const auto& sprite = image.GetSprite();
    auto* rect = image.rectTransform();
    if (!sprite || !rect) return;
    const engine::Rect pixels = sprite->PixelRect();
    // Read before the size and pivot change and written back last, so that neither change can move
    // the picture. A sprite of 200 by 80 pixels makes the rectangle 200 wide (axis 0) and 80 high
    // (axis 1).
    const engine::Vector2 anchored = rect->AnchoredPosition();
    rect->SetSizeWithCurrentAnchors(0, pixels.width);
    rect->SetSizeWithCurrentAnchors(1, pixels.height);
    rect->SetPivot(sprite->Pivot());
    rect->SetAnchoredPosition(anchored);
}
