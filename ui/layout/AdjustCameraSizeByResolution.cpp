/*
 * Resizes an orthographic camera's view so the reference width fills the screen; both camera calls
 * go through MatchedSize, which does the arithmetic without touching a camera.
 */
#include "ui/layout/AdjustCameraSizeByResolution.h"

#include "engine/render/Camera.h"

float AdjustCameraSizeByResolution::MatchedSize(float size, float aspect, engine::Vector2 aspectRatioReference,
                                                MatchMode matchMode) {
    if (aspect <= 0.0f || aspectRatioReference.x <= 0.0f || aspectRatioReference.y <= 0.0f) return size;
    const float reference = aspectRatioReference.x / aspectRatioReference.y;
    bool match = false;
    switch (matchMode) {
    case MatchMode::ALWAYS: match = true; break;
    case MatchMode::WHEN_GREATER: match = aspect > reference; break;
    case MatchMode::WHEN_SMALLER: match = aspect < reference; break;
    default: break;
    }
    // The visible width follows size * aspect, so it stays at size * reference: size 6 with
    // reference 16:9 on a 4:3 screen gives 8.
    return match ? size * reference / aspect : size;
}

void AdjustCameraSizeByResolution::MatchCameraSizeToWidth(engine::Camera& camera, engine::Vector2 aspectRatioReference,
                                                          MatchMode matchMode) {
    // Starts from the camera's current size, so a repeated call scales again: in that example 6,
    // then 8, then 10.67.
    camera.SetOrthographicSize(MatchedSize(camera.OrthographicSize(), camera.Aspect(), aspectRatioReference, matchMode));
}

void AdjustCameraSizeByResolution::MatchCameraSizeToHeight(engine::Camera& camera, engine::Vector2 aspectRatioReference,
                                                           MatchMode matchMode) {
    MatchCameraSizeToWidth(camera, aspectRatioReference, matchMode);
}
