/*
 * Fits the camera to the screen's shape at the start and after each change of aspect.
 */
#include "motel/set/BreedingSceneCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "ui/layout/AdjustCameraSizeByResolution.h"

using namespace engine;

void BreedingSceneCamera::Start() {
    if (!mainCamera) return;
    cameraSize = mainCamera->OrthographicSize();
    authoredY = mainCamera->transform()->LocalPosition().y;
    Adjust();
}

void BreedingSceneCamera::LateUpdate() {
    if (mainCamera && mainCamera->Aspect() != adjustedAspect) Adjust();
}

void BreedingSceneCamera::Adjust() {
    adjustedAspect = mainCamera->Aspect();
    // Back to the authored size first, so repeated resizes don't add up.
    mainCamera->SetOrthographicSize(cameraSize);
    AdjustCameraSizeByResolution().MatchCameraSizeToWidth(*mainCamera, cameraAspectRatioReference,
                                                          AdjustCameraSizeByResolution::MatchMode::WHEN_GREATER);
    Transform* t = mainCamera->transform();
    Vector3 position = t->LocalPosition();
    // Keeps the bottom edge: authored size 5 shrunk to 4 lowers y by 1, and the edge stays 5 below
    // authoredY.
    position.y = authoredY - (cameraSize - mainCamera->OrthographicSize());
    t->SetLocalPosition(position);
}
