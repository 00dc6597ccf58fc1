#pragma once

#include <functional>

#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

// Builders of the story character templates, as they are authored for the story
// (content names them by template name, see StoryTemplateObject):
//
// "StoryCharacter", the stage figure:
//   root (StoryCharacterRuntimeObject; facing LEFT, as the art is drawn)
//     Visual (visualRoot, StoryCharacterVisualBehaviour)
//       body, head, eyes, nose, mouth, blush, sweat, extra
// Every layer shows one sprite renderer on the CHARACTER render layer, all with the
// same sorting order, so depth alone orders them: the body at the visual root, the
// face layers at the head point, each one step nearer the camera than the one before
// (back to front: body, head, eyes, nose, mouth, blush, sweat, extra). A face layer's
// renderer sits on a child placed back at the seat point, since every picture of a
// figure shares one canvas whose pivot is the seat point; the head transform is thus
// where a zoom centres. The renderers start clear: a character is hidden until shown.
//
// "StoryCharacterUI", the dialogue-panel variant: a rect of the figure's canvas size
// (StoryCharacterRuntimeObjectUI), a "Visual" rect with StoryCharacterUIVisualBehaviour
// and the eight layers as images stacked on the figure's pivot, not hit by touches.
//
// The builders run on a fresh inactive root (engine::Prefab), so a copy wakes whole.
class StoryCharacterVisualBehaviour;

class StoryCharacterPrefabs {
public:
    static constexpr const char* STAGE_PREFAB_NAME = "StoryCharacter";
    static constexpr const char* UI_PREFAB_NAME = "StoryCharacterUI";

    // The head point of the shipped figures, in world units from the seat point.
    static constexpr engine::Vector2 HEAD_POINT {0.05f, 6.98f};
    // Depth step between two layers (nearer the camera is smaller z). A character's
    // layers span 7 steps, so characters need a depth spacing above 0.07.
    static constexpr float LAYER_DEPTH_STEP = 0.01f;
    // The figures' canvas in pixels and its pivot (the seat point, 3 units above the
    // canvas's bottom edge: the legs run on that far so their cut edge stays below the
    // screen at every aspect from 5:4 to 21:9).
    static constexpr engine::Vector2 FIGURE_CANVAS {800.0f, 1200.0f};
    static constexpr engine::Vector2 FIGURE_PIVOT {0.5f, 0.25f};

    // Adds the renderer that draws one layer to `object`; `depth` counts the layers back
    // to front from 0 (the body).
    using LayerRendererBuilder = std::function<void(engine::GameObject& object, int depth)>;

    static void BuildStageCharacter(engine::GameObject& root);
    // The stage figure alone (the "Visual" part: behaviour and eight layers) on `object`.
    static StoryCharacterVisualBehaviour* BuildStageFigure(engine::GameObject& object);
    // The same figure with renderers of the caller's making, for figures that are not
    // characters and are drawn by another camera (the perspective-change card).
    static StoryCharacterVisualBehaviour* BuildFigure(engine::GameObject& object, const LayerRendererBuilder& addRenderer);
    static void BuildDialoguePanelCharacter(engine::GameObject& root);

    static engine::PrefabPtr StageCharacterPrefab();
    static engine::PrefabPtr DialoguePanelCharacterPrefab();
    // Registers both under their names with the prefab registry (again after a Clear).
    static void Register();
};
