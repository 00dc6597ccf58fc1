/*
 * Builds the world side of the scene: the asset loaders, the camera, the still pictures, an empty
 * parent for the figures and the controller that receives it. The loaders come first, because the
 * animator controller and the figure models are loaded further down. No figure is created here;
 * the controller is handed the parent, the animator controller and the models, and is returned to
 * the caller.
 */
#include "motel/set/MotelSetPrefab.h"

#include <string>

#include "engine/animator/AnimatorAssets.h"
#include "engine/animator/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "motel/set/BreedingDecorationObject.h"
#include "motel/set/BreedingSceneCamera.h"
#include "motel/set/BreedingSceneController.h"
#include "motel/set/MiniCharacterModel.h"

using namespace engine;

namespace {

constexpr const char* SET_FOLDER = "art/motel/set/";
// The backdrop and the building never move and always stand behind the figures: they
// sit on sorting layers below the figures' and decorations' layer 0.
constexpr int BACKGROUND_LAYER = -2;
constexpr int BUILDING_LAYER = -1;

// A bare name becomes a content path: "bench" is read from art/motel/set/bench.png under the
// content folder.
std::shared_ptr<Sprite> SetSprite(const std::string& name, Vector2 pivot) {
    return Sprite::Load((Assets::ContentDirFromEnvironment() / (SET_FOLDER + name + ".png")).string(), pivot);
}

// One still object of the set: the name serves both as the picture's file name and as the child's
// name, and the foot is its place local to the set.
struct MotelDecoration {
    const char* name;
    Vector2 foot;
    // The foot as a fraction of the picture (tools/art/build_motel_art.py prints them).
    Vector2 pivot;
};

// Against the building: the vending machine, the ice machine and the bench stand behind
// everyone on the lot; the lamps, the cactus and the juniper stand in the lot itself.
constexpr MotelDecoration DECORATIONS[] = {
    {"vending_machine", {-4.45f, -0.8f}, {0.5f, 0.0526f}},
    {"ice_machine", {3.4f, -0.82f}, {0.5f, 0.0625f}},
    {"bench", {6.05f, -0.86f}, {0.5f, 0.087f}},
    {"lamp", {-2.6f, -2.5f}, {0.5f, 0.038f}},
    {"lamp", {3.9f, -2.25f}, {0.5f, 0.038f}},
    {"cactus", {-6.3f, -3.3f}, {0.5f, 0.0526f}},
    {"juniper", {8.1f, -1.7f}, {0.5f, 0.0292f}},
};

void BuildCamera(Scene& scene) {
    GameObject* object = scene.CreateGameObject(MotelSetPrefab::CAMERA_NAME);
    // The camera stands back at z -10, while the set's pictures lie at z 0.
    object->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographicSize(MotelSetPrefab::CAMERA_SIZE);
    camera->SetBackgroundColor(Color::FromBytes(26, 21, 64));
    object->AddComponent<BreedingSceneCamera>()->mainCamera = camera;
}

void BuildSet(Scene& scene) {
    GameObject* set = scene.CreateGameObject("MotelSet");
    GameObject* background = set->CreateChild("Background");
    background->AddComponent<SpriteRenderer>(SetSprite("background", {0.5f, 0.5f}))
        ->SetSortingLayerOrder(BACKGROUND_LAYER);
    GameObject* motel = set->CreateChild("Motel");
    // The building hangs from the top edge of the view: its pivot is the picture's top centre,
    // placed one CAMERA_SIZE (5.4 units) above the middle.
    motel->transform()->SetLocalPosition({0.0f, MotelSetPrefab::CAMERA_SIZE, 0.0f});
    motel->AddComponent<SpriteRenderer>(SetSprite("motel", {0.5f, 1.0f}))->SetSortingLayerOrder(BUILDING_LAYER);
    for (const MotelDecoration& decoration : DECORATIONS) {
        GameObject* object = set->CreateChild(decoration.name);
        // With the pivot at the picture's foot, this position is the spot where the object touches
        // the ground, whatever the picture's size.
        object->transform()->SetLocalPosition({decoration.foot.x, decoration.foot.y, 0.0f});
        auto* renderer = object->AddComponent<SpriteRenderer>(SetSprite(decoration.name, decoration.pivot));
        object->AddComponent<BreedingDecorationObject>()->spriteRenderer = renderer;
    }
}

} // namespace

BreedingSceneController* MotelSetPrefab::Build(Scene& scene, CharacterGiftingController* characterGiftingController) {
    AssetSystem& assets = Assets::System();
    MiniCharacterModel::RegisterLoader(assets);
    // The loader may already be registered, so it is added only when missing. It has to be there
    // before the LoadNow call below.
    if (!assets.HasLoader("AnimatorController")) AnimatorAssets::Register(assets);

    BuildCamera(scene);
    BuildSet(scene);

    GameObject* figures = scene.CreateGameObject(MINI_CHARACTER_PARENT_NAME);
    GameObject* object = scene.CreateGameObject(CONTROLLER_NAME);
    auto* controller = object->AddComponent<BreedingSceneController>();
    controller->miniCharacterParent = figures->transform();
    controller->characterGiftingController = characterGiftingController;
    controller->miniCharacterAnimator = Assets::LoadNow<AnimatorController>(ANIMATOR_ADDRESS).Shared();
    // The controller keeps the loaded handle as well as the raw pointers taken from it in the
    // loop; those pointers own nothing.
    controller->miniCharacterModelAssets = Assets::LoadLabelNow<MiniCharacterModel>(MiniCharacterModel::LABEL);
    for (MiniCharacterModel* model : controller->miniCharacterModelAssets.Assets())
        controller->miniCharacterModels.push_back(model);
    // Having no models is not a failure: a warning is logged and the controller is returned with
    // an empty list.
    if (controller->miniCharacterModels.empty()) {
        Log::Warning(std::string("No ") + MiniCharacterModel::LABEL +
                     " in the content: the motel is shown without its walking figures.");
    }
    return controller;
}
