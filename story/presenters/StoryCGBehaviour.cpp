/*
 * Fits one picture to the camera's view and plays its entrance, either a still picture or a pan
 * that dissolves into one. Initialise must come first: it stores the view size, focus point and
 * animation type that FocusPosition and Show work from, and sets up the fitter they query. Show
 * then rebuilds the tween sequence from scratch each time, placing layer 1 before it decides
 * whether to pan.
 */
#include "story/presenters/StoryCGBehaviour.h"

#include <algorithm>

#include "content/story/StoryCGModel.h"
#include "engine/animator/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "ui/layout/TransformAspectRatioFitter.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The flash of a pan: the seconds at which layer 2 starts to flare up, and how long
// both the cross-fade and its fade-away take.
constexpr float FLASH_START = 0.33f;
constexpr float CROSS_FADE = 0.05f;
constexpr float FLASH_FADE = 0.6f;

void SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
}

} // namespace

// The background and layer 1 share one picture, so the cross-fade from the panning copy to the
// still one shows no change of image. The source size is set before FitScale, which scales to it;
// without a picture the fitter keeps the size it had.
void StoryCGBehaviour::Initialise(const StoryCGModel& model, float width, float height) {
    id = model.id;
    if (animator) animator->SetController(model.animatorController.Shared());
    auto picture = model.fullCG.Get();
    if (spriteRendererBG) spriteRendererBG->SetSprite(picture);
    if (spriteRendererLayer1) spriteRendererLayer1->SetSprite(picture);
    if (transformAspectRatioFitter) {
        if (picture) transformAspectRatioFitter->sourceSize = picture->WorldSize();
        transformAspectRatioFitter->FitScale({width, height}, transformAspectRatioFitter->fittingType);
    }
    cameraSize = {width, height};
    animationType = model.animationType;
    focusPoint = model.focusPoint;
}

void StoryCGBehaviour::Start() {
    if (animator) animator->SetEnabled(false);
}

void StoryCGBehaviour::OnDestroy() {
    if (sequence) sequence->Kill();
}

// Shifts the picture by half of its overflow so that the focused edge meets the edge of the view.
// Only the side that overflows can shift: LEFT and RIGHT need a height-bound fit, TOP and BOTTOM a
// width-bound one, otherwise the offset is 0. Dividing by the fitted ratio turns world units into
// local ones. With LEFT, an actual width of 24, a view of 20 and a ratio of 2, x is (24 - 20) * 1
// / 2 / 2 = 1.
Vector3 StoryCGBehaviour::FocusPosition() const {
    const Vector3 current = spriteRendererLayer1 ? spriteRendererLayer1->transform()->LocalPosition() : Vector3 {};
    if (!transformAspectRatioFitter) return {0.0f, 0.0f, current.z};
    const auto bounded = transformAspectRatioFitter->BoundedBy();
    using Side = TransformAspectRatioFitter::BoundedSide;
    float fx = 0.0f;
    float fy = 0.0f;
    switch (focusPoint) {
    case FocusPoint::TOP: fy = bounded == Side::WIDTH ? -1.0f : 0.0f; break;
    case FocusPoint::BOTTOM: fy = bounded == Side::WIDTH ? 1.0f : 0.0f; break;
    case FocusPoint::LEFT: fx = bounded == Side::HEIGHT ? 1.0f : 0.0f; break;
    case FocusPoint::RIGHT: fx = bounded == Side::HEIGHT ? -1.0f : 0.0f; break;
    default: break;
    }
    const float ratio = transformAspectRatioFitter->FittedRatio();
    // A ratio of zero would divide by zero below, so the picture stays centred.
    if (ratio == 0.0f) return {0.0f, 0.0f, current.z};
    const Vector2 actual = transformAspectRatioFitter->ActualSize();
    return {(actual.x - cameraSize.x) * fx / 2.0f / ratio, (actual.y - cameraSize.y) * fy / 2.0f / ratio, current.z};
}

void StoryCGBehaviour::Show() {
    // Killed rather than completed, since a pan sets its start position and the alphas of both
    // picture layers again below.
    if (sequence) sequence->Kill();
    sequence = engine::Tweens::NewSequence();
    sequence->SetTarget(this);
    if (!spriteRendererBG || !spriteRendererLayer1 || !transformAspectRatioFitter) return;

    const Vector2 source = transformAspectRatioFitter->sourceSize;
    const Vector2 overhang = transformAspectRatioFitter->SizeOffset();
    const auto bounded = transformAspectRatioFitter->BoundedBy();
    using Side = TransformAspectRatioFitter::BoundedSide;
    const float s = zoomInScale;
    const float d = moveDuration;
    // The farthest the zoomed copy can move from the centre: half of what the zoom adds, plus the
    // overhang on the side that overflows. A height-bound source 10 wide at scale 1.2 with an
    // overhang of 0.5 gives 10 * 0.2 / 2 + 0.5 = 1.5.
    const float a = source.x * (s - 1.0f) / 2.0f + (bounded == Side::HEIGHT ? overhang.x : 0.0f);
    const float b = source.y * (s - 1.0f) / 2.0f + (bounded == Side::WIDTH ? overhang.y : 0.0f);

    bool pan = true;
    Vector3 start;
    Vector3 end;
    switch (animationType) {
    case AnimationType::NONE: pan = false; break;
    // The picture moves against the named direction: starting at +a brings its left part into
    // view, and sliding to -a uncovers the right.
    case AnimationType::LEFT_TO_RIGHT: start = {a, 0, 0}; end = {-a, 0, 0}; break;
    case AnimationType::RIGHT_TO_LEFT: start = {-a, 0, 0}; end = {a, 0, 0}; break;
    case AnimationType::TOP_TO_BOTTOM: start = {0, -b, 0}; end = {0, b, 0}; break;
    case AnimationType::BOTTOM_TO_TOP: start = {0, b, 0}; end = {0, -b, 0}; break;
    default:
        engine::Log::Warning("No animation type found to animate CG");
        pan = false;
        break;
    }

    // Done before the early return because a still CG needs it too; for a pan, layer 1 is then
    // already in place when the cross-fade reveals it.
    spriteRendererLayer1->transform()->SetLocalPosition(FocusPosition());
    if (!pan) return;

    engine::Transform& background = *spriteRendererBG->transform();
    background.SetLocalPosition(start);
    background.SetLocalScale({s, s, s});
    // A CG shown again after a pan would otherwise pan an invisible copy: the cross-fade
    // of the last show left the background transparent.
    SetAlpha(spriteRendererBG, 1.0f);
    SetAlpha(spriteRendererLayer1, 0.0f);

    // The move lasts through the cross-fade, so the copy is still gliding while it dissolves. With
    // a 3 second pan it ends at 3.05, and both fades run from 3.0 to 3.05.
    auto move = engine::Tweens::LocalMove(background, end, d + CROSS_FADE);
    move->SetEase(engine::Ease::InOutSine);
    sequence->Insert(0.0f, move);
    sequence->Insert(d, engine::Tweens::Fade(*spriteRendererBG, 0.0f, CROSS_FADE));
    sequence->Insert(d, engine::Tweens::Fade(*spriteRendererLayer1, 1.0f, CROSS_FADE));
    if (spriteRendererLayer2) {
        // The flare peaks just as the cross-fade ends: for a 3 second pan it rises from 0.33 to
        // 3.05 and is gone by 3.65. The min keeps its duration from going negative when the pan is
        // shorter than the flare's start.
        const float flareStart = std::min(FLASH_START, d + CROSS_FADE);
        auto flare = engine::Tweens::Fade(*spriteRendererLayer2, 1.0f, d + CROSS_FADE - flareStart);
        flare->SetEase(engine::Ease::InOutSine);
        sequence->Insert(flareStart, flare);
        auto away = engine::Tweens::Fade(*spriteRendererLayer2, 0.0f, FLASH_FADE);
        away->SetEase(engine::Ease::InOutSine);
        sequence->Insert(d + CROSS_FADE, away);
    }
}

void StoryCGBehaviour::Hide() {
    if (animator) animator->SetEnabled(false);
}
