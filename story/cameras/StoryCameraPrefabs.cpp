/*
 * Builds the scene and visual camera rigs. Both builders take the same path: create an inactive
 * root, add its camera through AddCamera, attach the component, fill in its pointers, then
 * activate the root. The visual rig also gets a fade sprite and post-processing parts, and by
 * default its effects list holds the one model FlashbackModel makes.
 */
#include "story/cameras/StoryCameraPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "story/cameras/StoryRenderLayers.h"
#include "story/cameras/StorySceneCamera.h"
#include "story/cameras/StoryVisualCamera.h"

namespace {

// In front of every CG the visual camera draws.
constexpr int FADE_SORTING_ORDER = 32000;
// Covers the widest view the camera can be given (a 1:4 screen at twice the size).
constexpr float FADE_SIZE = 200.0f;

// Adds the camera as a child of the rig, so the rig's own transform can move without disturbing
// the camera's offset. The mask limits it to the one render layer passed in.
engine::Camera* AddCamera(engine::GameObject& rig, float depth, int renderLayer) {
    engine::GameObject* object = rig.CreateChild("Main Camera");
    object->transform()->SetLocalPosition({0.0f, 0.0f, StoryCameraPrefabs::CAMERA_Z});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(StoryCameraPrefabs::ORTHOGRAPHIC_SIZE);
    camera->SetDepth(depth);
    camera->SetCullingMask(StoryRenderLayers::Mask(renderLayer));
    return camera;
}

} // namespace

StorySceneCamera* StoryCameraPrefabs::BuildSceneCamera(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* rig = scene.CreateGameObject("Story Scene Camera", parent);
    // Stays inactive until mainCamera is assigned, because Awake runs on activation and expects
    // its settings to be there.
    rig->SetActive(false);
    engine::Camera* camera = AddCamera(*rig, 0.0f, StoryRenderLayers::LOCATION);
    camera->SetBackgroundColor(engine::Color::FromBytes(18, 20, 34));
    auto* component = rig->AddComponent<StorySceneCamera>();
    component->mainCamera = camera;
    rig->SetActive(true);
    return component;
}

StoryVisualCamera* StoryCameraPrefabs::BuildVisualCamera(
    engine::Scene& scene, engine::Transform* parent,
    std::vector<std::shared_ptr<const CameraPostProcessEffectModel>> effects) {
    engine::GameObject* rig = scene.CreateGameObject("Story Visual Camera", parent);
    rig->SetActive(false);
    engine::Camera* camera = AddCamera(*rig, 2.0f, StoryRenderLayers::VISUAL);
    // Clearing here would wipe what the cameras at depths 0 and 1 have already drawn.
    camera->SetClearFlags(engine::CameraClearFlags::Nothing);
    auto* layer = camera->gameObject()->AddComponent<engine::PostProcessLayer>();

    engine::GameObject* fadeObject = camera->gameObject()->CreateChild("Fade Screen");
    // Relative to the camera, so the sprite follows it: at z -10 + 1 = -9 within the rig, in front
    // of the lens.
    fadeObject->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    fadeObject->transform()->SetLocalScale({FADE_SIZE, FADE_SIZE, 1.0f});
    auto texture = engine::Texture::CreateSolid(4, 4, engine::Color::White(), "fade screen");
    auto sprite = engine::Sprite::Create(texture, 4.0f);
    auto* fade = fadeObject->AddComponent<engine::SpriteRenderer>(sprite);
    // Starts fully transparent; the texture is white so that this colour alone decides what shows.
    fade->SetColor(engine::Color::Black().WithAlpha(0.0f));
    fade->SetSortingOrder(FADE_SORTING_ORDER);
    // Must match the layer given to AddCamera above, or the camera's culling mask would leave the
    // fade out.
    fade->SetRenderLayer(StoryRenderLayers::VISUAL);

    auto* volume = rig->CreateChild("Post Process Volume")->AddComponent<engine::PostProcessVolume>();

    auto* component = rig->AddComponent<StoryVisualCamera>();
    component->fadeScreenSpriteRenderer = fade;
    component->postProcessLayer = layer;
    component->postProcessVolume = volume;
    component->cameraPostProcessEffectModels = std::move(effects);
    rig->SetActive(true);
    return component;
}

// Makes a new model on each call, so builds that rely on the default argument don't share one.
std::shared_ptr<const CameraPostProcessEffectModel> StoryCameraPrefabs::FlashbackModel() {
    auto model = std::make_shared<CameraPostProcessEffectModel>();
    model->effect = PostProcessEffect::FLASH_BACK;
    model->postProcessProfile.name = "Flashback";
    model->postProcessProfile.saturation = 0.35f;
    model->postProcessProfile.tint = Color32 {255, 236, 208, 255};
    model->postProcessProfile.vignette = 0.55f;
    return model;
}
