#pragma once

#include <map>
#include <memory>
#include <vector>

#include "content/story/CameraPostProcessEffectModel.h"
#include "content/story/PostProcessEffect.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/ShakeTween.h"
#include "story/cameras/VibrateArg.h"

namespace engine {
class Camera;
class PostProcessLayer;
class PostProcessVolume;
struct PostProcessProfile;
class SpriteRenderer;
} // namespace engine

// The camera that renders the CGs and owns the full-screen fade and the look effects
// (the flashback). At creation it finds its camera, widens it on screens narrower than
// the design aspect, maps the effect models by effect and switches the volume off.
//
// The settings must be in place when it wakes: build the rig asleep and wake it whole
// (StoryCameraPrefabs does). A fade completes the running fade first; a shake
// completes the running shake. An effect stays on until NONE is asked for (or
// StopPostProcessEffect). The renderer, layer and volume are not owned: they are parts
// of the camera rig this component sits on, and the effect models are content owned
// by the asset system.
class StoryVisualCamera : public engine::Component {
public:
    using PostProcessEffect = ::PostProcessEffect;

    // Settings.
    engine::Vector2 cameraAspectRatioReference {16.0f, 9.0f};
    // Full-screen sprite in front of everything; its colour is the fade colour.
    engine::SpriteRenderer* fadeScreenSpriteRenderer = nullptr;
    engine::PostProcessLayer* postProcessLayer = nullptr;
    engine::PostProcessVolume* postProcessVolume = nullptr;
    std::vector<std::shared_ptr<const CameraPostProcessEffectModel>> cameraPostProcessEffectModels;

    engine::Camera* MainCamera() const { return mainCamera; }

    // The fade sprite goes from opaque to clear over max(0, seconds).
    void FadeIn(float seconds);
    // The fade sprite goes from clear to opaque over max(0, seconds).
    void FadeOut(float seconds);
    void StartPostProcessEffect(PostProcessEffect effect);
    void StopPostProcessEffect();
    void Vibrate(const VibrateArg& arg);

    // The effect switched on last (NONE when none is on).
    PostProcessEffect CurrentEffect() const { return currentEffect; }
    // The engine look made from a content profile (brightness folds into the tint;
    // contrast has no counterpart in the engine's look and is left out).
    static std::shared_ptr<const engine::PostProcessProfile> ToEngineProfile(const ::PostProcessProfile& profile);

    void Awake() override;
    void OnDestroy() override;

private:
    void Fade(float from, float to, float seconds);

    engine::Camera* mainCamera = nullptr;
    engine::SequencePtr effectSequence;
    std::shared_ptr<engine::ShakeTween> shakeTween;
    std::map<PostProcessEffect, std::shared_ptr<const CameraPostProcessEffectModel>> effectModels;
    PostProcessEffect currentEffect = PostProcessEffect::NONE;
};
