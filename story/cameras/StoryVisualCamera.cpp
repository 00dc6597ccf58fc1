/*
 * Runs the full-screen fade, the post-process looks and the shake of the visual camera. Awake
 * builds the effect map that StartPostProcessEffect searches, so models added to the list later
 * are not found. Switching a look also starts a fade from opaque, which hides the change behind
 * the fade colour. Fade and shake are held in separate tweens, so they can overlap, and starting
 * one leaves the other running.
 */
#include "story/cameras/StoryVisualCamera.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "ui/layout/AdjustCameraSizeByResolution.h"

namespace {

// A value outside the named range is given as its number, so a bad value cast to the enum can
// still be logged without reading past the names.
std::string EffectName(PostProcessEffect effect) {
    auto names = EnumNames(effect);
    int index = static_cast<int>(effect);
    if (index >= 0 && index < static_cast<int>(names.size())) return std::string(names[index]);
    return std::to_string(index);
}

} // namespace

void StoryVisualCamera::Awake() {
    mainCamera = gameObject()->GetComponentInChildren<engine::Camera>(true);
    if (mainCamera) {
        // A reference height of zero gives a ratio of 0, which no positive aspect falls below, so
        // the camera keeps its size. With 16 by 9 the ratio is 1.78, and a 4:3 screen at 1.33 is
        // resized.
        const float reference = cameraAspectRatioReference.y > 0.0f
                                    ? cameraAspectRatioReference.x / cameraAspectRatioReference.y
                                    : 0.0f;
        if (mainCamera->Aspect() < reference) {
            AdjustCameraSizeByResolution().MatchCameraSizeToHeight(*mainCamera, cameraAspectRatioReference,
                                                                   AdjustCameraSizeByResolution::MatchMode::ALWAYS);
        }
    }
    for (const auto& model : cameraPostProcessEffectModels) {
        // Null entries are skipped, so a found model can be used without a null check. If two
        // models name the same effect, the later one in the list wins.
        if (model) effectModels[model->effect] = model;
    }
    if (postProcessVolume) postProcessVolume->SetEnabled(false);
}

void StoryVisualCamera::OnDestroy() {
    if (effectSequence) effectSequence->Kill();
    if (shakeTween) shakeTween->Kill();
}

void StoryVisualCamera::Fade(float from, float to, float seconds) {
    // Completing the old fade before the new alpha is set keeps its end value from overwriting the
    // new start. This happens even when there is no fade sprite.
    if (effectSequence && effectSequence->IsActive()) effectSequence->Complete();
    effectSequence.reset();
    if (!fadeScreenSpriteRenderer) return;
    engine::SpriteRenderer& fade = *fadeScreenSpriteRenderer;
    // The start alpha is applied at once, not on the first tween step, so the screen is already
    // covered when a fade from opaque begins.
    fade.SetColor(fade.GetColor().WithAlpha(from));
    effectSequence = engine::Tweens::NewSequence();
    effectSequence->SetTarget(this);
    effectSequence->Append(engine::Tweens::Fade(fade, to, std::max(0.0f, seconds)));
}

void StoryVisualCamera::FadeIn(float seconds) { Fade(1.0f, 0.0f, seconds); }

void StoryVisualCamera::FadeOut(float seconds) { Fade(0.0f, 1.0f, seconds); }

void StoryVisualCamera::StartPostProcessEffect(PostProcessEffect effect) {
    if (effect == PostProcessEffect::NONE) {
        // The sprite turns opaque here before the look is cut below, so the cut happens out of
        // sight and the plain picture then fades in.
        FadeIn(1.0f);
        StopPostProcessEffect();
        return;
    }
    auto found = effectModels.find(effect);
    // An effect without a model changes nothing: the look that is on stays on, and no fade starts.
    if (found == effectModels.end()) {
        engine::Log::Warning(engine::Format("Cannot find camera post process effect: {0}", EffectName(effect)));
        return;
    }
    // The profile goes in before the volume is enabled, so the volume never comes on with the
    // previous look. Without a volume the fade still runs and the effect still counts as current.
    if (postProcessVolume) postProcessVolume->SetProfile(ToEngineProfile(found->second->postProcessProfile));
    FadeIn(1.0f);
    if (postProcessVolume) postProcessVolume->SetEnabled(true);
    if (postProcessLayer) postProcessLayer->SetEnabled(true);
    currentEffect = effect;
}

void StoryVisualCamera::StopPostProcessEffect() {
    if (postProcessLayer) postProcessLayer->SetEnabled(false);
    if (postProcessVolume) postProcessVolume->SetEnabled(false);
    currentEffect = PostProcessEffect::NONE;
}

void StoryVisualCamera::Vibrate(const VibrateArg& arg) {
    // Completing the running shake brings the camera back to its rest position. Starting from a
    // displaced position would make that offset the new centre.
    if (shakeTween && shakeTween->IsActive()) shakeTween->Complete();
    shakeTween.reset();
    if (!mainCamera) return;
    shakeTween = engine::Tweens::ShakePosition(*mainCamera->transform(), arg.duration, arg.strength, arg.vibrato,
                                               arg.randomness, true);
}

// Builds a new engine profile on each call and leaves the content profile untouched. Brightness
// scales the colour channels but not alpha, and nothing is clamped: a tint of (1, 0.8, 0.6) at
// brightness 0.5 becomes (0.5, 0.4, 0.3).
std::shared_ptr<const engine::PostProcessProfile> StoryVisualCamera::ToEngineProfile(const ::PostProcessProfile& profile) {
    auto look = std::make_shared<engine::PostProcessProfile>();
    look->saturation = profile.saturation;
    engine::Color tint = profile.tint.ToColor();
    look->tint = engine::Color(tint.r * profile.brightness, tint.g * profile.brightness, tint.b * profile.brightness,
                               tint.a);
    look->vignette = profile.vignette;
    return look;
}
