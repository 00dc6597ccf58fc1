#pragma once

#include <memory>

#include "engine/core/Prefab.h"

namespace dialogue {
class DialogueSystem;
}
namespace engine {
class AnimatorController;
class GameObject;
class Scene;
class Sprite;
class Transform;
struct AnimationClip;
struct AnimatorOverrideController;
} // namespace engine
class StoryComicsBehaviour;
class StoryItemBehaviour;
class StoryPerspectiveChangeBehaviour;

// Builders of the story scene's presenters, by code as they are authored for the story
// scene. The CG, comics and perspective templates are world objects drawn by the visual
// camera (the VISUAL render layer): build them under the visual camera's rig, whose
// origin is the centre of its view (the camera sits 10 units in front). Units are world
// units at 100 pixels each, so a 1920x1080 picture fills the 19.2 x 10.8 view.
//
//   "StoryCG" (template, one copy per CG): StoryCGBehaviour, an envelope fitter and a
//     disabled animator on the root; "BG" (the panning copy) and "Layer1".."Layer4" sprite
//     renderers, back to front. Layer 2 holds the flash (a soft white frame), clear.
//   Comics panel "Story Comics Panel": a white frame with a soft shadow behind the
//     comics picture (sized for 1800 x 640 strips), parked 30 units below the view.
//   Item pop-up "Story Item Pop-up": its own screen canvas just beneath the dialogue
//     panel's (the line about the item stays readable), off until an item shows: a light
//     dim, a rounded card with an accent ring above the dialogue box and the item picture
//     kept at its aspect ratio.
//   Perspective card "Story Perspective Change": a plum band across the middle of the
//     screen with accent edges, the character's figure standing in front of its left
//     part and, on a canvas of its own, the label and the name on the right. Its animator
//     plays the controller at PERSPECTIVE_CONTROLLER_ADDRESS (the player's variant:
//     PERSPECTIVE_PLAYER_OVERRIDE_ADDRESS), loaded through the asset system.
class StoryPresenterPrefabs {
public:
    static constexpr const char* CG_PREFAB_NAME = "StoryCG";
    static constexpr const char* PERSPECTIVE_CONTROLLER_ADDRESS = "Story/Animators/PerspectiveChange.controller";
    static constexpr const char* PERSPECTIVE_PLAYER_OVERRIDE_ADDRESS = "Story/Animators/PerspectiveChangePlayer.override";
    static constexpr const char* PERSPECTIVE_CLIP_NAME = "PerspectiveChange";
    // Sorting orders on the VISUAL layer: CG layers 0..4, comics above, the card above both
    // (the visual camera's fade sprite stays in front of everything).
    static constexpr int COMICS_SORTING_ORDER = 20;
    static constexpr int CARD_SORTING_ORDER = 40;
    static constexpr int ITEM_CANVAS_SORT_ORDER = -1;
    static constexpr int CARD_CANVAS_SORT_ORDER = 40;

    // `flash`: the picture of a panning CG's flash (FlashSprite()).
    static void BuildCG(engine::GameObject& root, const std::shared_ptr<engine::Sprite>& flash);
    // The content's soft white frame, or plain white without the content.
    static std::shared_ptr<engine::Sprite> FlashSprite();
    // The registered CG template (registered on first use).
    static engine::PrefabPtr CGPrefab();
    static StoryComicsBehaviour* BuildComicsPanel(engine::Scene& scene, engine::Transform* parent = nullptr);
    static StoryItemBehaviour* BuildItemPopUp(engine::Scene& scene, engine::Transform* parent = nullptr);
    // `system`: the runtime whose lines the card watches (null: the game's one runtime).
    // Without the controller the card still parks and shows its texts, but plays nothing.
    static StoryPerspectiveChangeBehaviour* BuildPerspectiveCard(engine::Scene& scene,
                                                                 engine::Transform* parent = nullptr,
                                                                 dialogue::DialogueSystem* system = nullptr);
    // Registers the CG template with the prefab registry (again after a Clear); the
    // template keeps the flash picture it loads.
    static engine::PrefabPtr Register();
};
