/*
 * Describes the rig in a temporary prefab, whose lambda adds the stage component, copies its
 * settings and hangs the camera beneath it, then instantiates that prefab and returns the stage.
 */
#include "story/stage/CharacterStagePrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "story/cameras/StoryRenderLayers.h"
#include "story/stage/CharacterCamera.h"

CharacterCamera* CharacterStagePrefab::Build(engine::Scene& scene, engine::Transform* parent) {
    engine::Prefab prefab("Character Camera Rig", [](engine::GameObject& root) {
        auto* stage = root.AddComponent<CharacterCamera>();
        // These settings equal the component's own default values, so changing a default there
        // does not change rigs built here.
        stage->cameraAspectRatioReference = {16.0f, 9.0f};
        stage->defaultCharacterSeatAmount = 4;
        stage->offscreenOffset = 4.0f;
        stage->zoomInScale = 0.6f;
        stage->zoomDuration = 0.6f;

        engine::GameObject* cameraObject = root.CreateChild("Character Camera");
        cameraObject->transform()->SetLocalPosition({0.0f, 0.0f, CAMERA_Z});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(ORTHOGRAPHIC_SIZE);
        camera->SetDepth(CAMERA_DEPTH);
        camera->SetClearFlags(engine::CameraClearFlags::Nothing);
        camera->SetCullingMask(StoryRenderLayers::Mask(StoryRenderLayers::CHARACTER));
    });
    engine::GameObject* rig = prefab.Instantiate(scene, parent);
    // A failed instantiation comes back as null, so callers must check the result.
    return rig ? rig->GetComponent<CharacterCamera>() : nullptr;
}
