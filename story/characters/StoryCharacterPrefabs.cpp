/*
 * Assembles the layered character figure in two forms, sprites in world space for the stage and
 * images in a rect for the dialogue panel. Both walk the same LAYERS table, so a layer added or
 * moved there changes both. The stage form turns table order into depth, while the panel form
 * relies on the order in which the children are created. Each form hands its layer transforms to a
 * visual behaviour and its "Visual" transform to the character component on the root.
 */
#include "story/characters/StoryCharacterPrefabs.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "story/cameras/StoryRenderLayers.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/characters/StoryCharacterRuntimeObjectUI.h"
#include "story/characters/StoryCharacterUIVisualBehaviour.h"
#include "story/characters/StoryCharacterVisualBehaviour.h"

namespace {

using Layer = StoryCharacterVisualBehaviour::Layer;

// One row of the layer table: the child's name and the slot it fills in the visual behaviour. A
// row's position in the table is its depth, so reordering rows changes what covers what.
struct LayerSpec {
    const char* name;
    Layer layer;
};

// Back to front.
constexpr std::array<LayerSpec, 8> LAYERS {{
    {"body", Layer::BODY},
    {"head", Layer::HEAD},
    {"eyes", Layer::EYES},
    {"nose", Layer::NOSE},
    {"mouth", Layer::MOUTH},
    {"blush", Layer::BLUSH},
    {"sweat", Layer::SWEAT},
    {"extra", Layer::EXTRA},
}};

engine::SpriteRenderer* AddRenderer(engine::GameObject& object) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->SetRenderLayer(StoryRenderLayers::CHARACTER);
    renderer->SetColor(engine::Color::White().WithAlpha(0.0f));
    return renderer;
}

// Both anchors sit on the same point, so the rect does not stretch with its parent and the size
// delta is its actual size.
engine::RectTransform* AddRect(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 size,
                               engine::Vector2 pivot) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

} // namespace

void StoryCharacterPrefabs::BuildStageCharacter(engine::GameObject& root) {
    auto* character = root.AddComponent<StoryCharacterRuntimeObject>();
    engine::GameObject* visualObject = root.CreateChild("Visual");
    BuildStageFigure(*visualObject);
    character->visualRoot = visualObject->transform();
    character->defaultFaceDirection = StoryCharacterRuntimeObject::FaceDirection::LEFT;
}

StoryCharacterVisualBehaviour* StoryCharacterPrefabs::BuildStageFigure(engine::GameObject& object) {
    // The depth index is ignored because the renderers here share one sorting order and are
    // separated by z alone.
    return BuildFigure(object, [](engine::GameObject& layerObject, int) { AddRenderer(layerObject); });
}

StoryCharacterVisualBehaviour* StoryCharacterPrefabs::BuildFigure(engine::GameObject& object,
                                                                  const LayerRendererBuilder& addRenderer) {
    // Asleep while it is built, so the behaviour wakes with its layers in place.
    const bool wasActive = object.ActiveSelf();
    // The earlier state is put back at the end, so a figure built on an inactive object stays
    // asleep.
    object.SetActive(false);
    auto* visual = object.AddComponent<StoryCharacterVisualBehaviour>();
    for (std::size_t i = 0; i < LAYERS.size(); ++i) {
        const LayerSpec& spec = LAYERS[i];
        engine::GameObject* layerObject = object.CreateChild(spec.name);
        visual->SetLayerTransform(spec.layer, layerObject->transform());
        // The body needs no head offset or extra child: its renderer sits directly on the layer
        // object at the figure's origin.
        if (spec.layer == Layer::BODY) {
            addRenderer(*layerObject, static_cast<int>(i));
            continue;
        }
        // Each row lies one step nearer the camera: the eyes at index 2 get z -0.02 and the last
        // layer, at index 7, gets -0.07.
        const float z = -LAYER_DEPTH_STEP * static_cast<float>(i);
        layerObject->transform()->SetLocalPosition({HEAD_POINT.x, HEAD_POINT.y, z});
        engine::GameObject* art = layerObject->CreateChild("Sprite");
        // This offset cancels the parent's, 6.98 up and 6.98 down, so the picture lines up with
        // the body while scaling the layer still centres on the head point. Changing one offset
        // without the other would shift the face off the body.
        art->transform()->SetLocalPosition({-HEAD_POINT.x, -HEAD_POINT.y, 0.0f});
        addRenderer(*art, static_cast<int>(i));
    }
    object.SetActive(wasActive);
    return visual;
}

void StoryCharacterPrefabs::BuildDialoguePanelCharacter(engine::GameObject& root) {
    // The root hangs from the bottom centre of its parent. Its pivot lies 300 pixels above the
    // canvas's lower edge, a quarter of 1200, so that much of the figure reaches below the
    // parent's edge.
    AddRect(root, {0.5f, 0.0f}, FIGURE_CANVAS, FIGURE_PIVOT);
    root.AddComponent<StoryCharacterRuntimeObjectUI>();
    engine::GameObject* visualObject = root.CreateChild("Visual");
    // Parent and child share size and pivot, and the child is anchored at that pivot, so the two
    // rects coincide. The layers below repeat this, which keeps their pictures aligned without
    // offsets.
    AddRect(*visualObject, FIGURE_PIVOT, FIGURE_CANVAS, FIGURE_PIVOT);
    auto* visual = visualObject->AddComponent<StoryCharacterUIVisualBehaviour>();
    root.GetComponent<StoryCharacterRuntimeObjectUI>()->visualRoot = visualObject->transform();

    for (const LayerSpec& spec : LAYERS) {
        engine::GameObject* layerObject = visualObject->CreateChild(spec.name);
        AddRect(*layerObject, FIGURE_PIVOT, FIGURE_CANVAS, FIGURE_PIVOT);
        visual->SetLayerTransform(spec.layer, layerObject->transform());
        auto* image = layerObject->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        // The figure's own layers stay clear until the content gives them a picture (an
        // image without a sprite would draw a plain rectangle).
        if (spec.layer == Layer::NOSE || spec.layer == Layer::EXTRA) image->SetAlpha(0.0f);
    }
}

// The prefab is made on the first call and shared by later ones. It does not go through the
// registry, so it works whether or not Register has run.
engine::PrefabPtr StoryCharacterPrefabs::StageCharacterPrefab() {
    static const engine::PrefabPtr prefab = std::make_shared<const engine::Prefab>(STAGE_PREFAB_NAME, &BuildStageCharacter);
    return prefab;
}

engine::PrefabPtr StoryCharacterPrefabs::DialoguePanelCharacterPrefab() {
    static const engine::PrefabPtr prefab =
        std::make_shared<const engine::Prefab>(UI_PREFAB_NAME, &BuildDialoguePanelCharacter);
    return prefab;
}

// The registry gets the builder functions themselves, not the shared prefabs above, so both routes
// produce the same objects.
void StoryCharacterPrefabs::Register() {
    engine::PrefabRegistry::Register(STAGE_PREFAB_NAME, &BuildStageCharacter);
    engine::PrefabRegistry::Register(UI_PREFAB_NAME, &BuildDialoguePanelCharacter);
}
